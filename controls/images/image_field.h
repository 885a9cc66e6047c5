// Painting the current image field: a picture, a picture button, a hosted control or the hatch of a missing picture.
#pragma once

#include <string_view>

namespace wyn {

// `active`: pressed, or for a picture radio button or check box, selected.
void paint_image_field(std::string_view value, bool active);

} // namespace wyn
