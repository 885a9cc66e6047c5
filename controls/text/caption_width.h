// How wide an item must be for its caption.
#pragma once

#include <string_view>

namespace wyn {

// In tenths of the current window's cells, with one to spare. Mnemonic marks take no room.
int caption_width_tenths(std::string_view text, int font_id);

} // namespace wyn
