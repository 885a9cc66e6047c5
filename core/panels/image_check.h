// A stored panel is checked once, when it is loaded. After that the library trusts its lengths and offsets.
#pragma once

#include "wyn/bytes.h"

#include <vector>

namespace wyn {

// Of an image in the current form.
bool is_sound_panel_image(Bytes image);

// Widens an image of the older form (8 header words, 16-bit directory) and leaves any other as it is.
void upgrade_panel_header(std::vector<uint8_t>& image);

} // namespace wyn
