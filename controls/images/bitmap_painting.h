// A loaded bitmap file in the current field, on the screen.
#pragma once

#include "controls/images/image_cache.h"

namespace wyn {

// A plain picture: stretched over the box or cut off at it, by SPEC-FMT.
void draw_plain_picture(const CachedImage& image, const PictureName& name, const Box& box);
// The picture of a button, with the face and frame under it.
void draw_button_picture(const CachedImage& image, const PictureName& name, const Box& box, bool active);
// A picture that is the background of a caption, on a button's face or, in any other field, where a plain picture
// would be. The picture's ends keep their proportions.
void draw_captioned_picture(const CachedImage& image, std::string_view caption, const Box& box);

} // namespace wyn
