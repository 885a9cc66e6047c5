// Bringing the pictures of image fields into the cache, and out of it again.
#pragma once

#include <string_view>

namespace wyn {

// Loads the picture that the current field's value names, or creates the field's hosted control.
void load_image(std::string_view value);
// Forgets the picture that the current field's value names, so that its file is read again.
void release_image(std::string_view value);
// END-SESSION: also unloads the image library.
void free_all_images();

} // namespace wyn
