// The optional outside library that loads and draws every picture that is not a bitmap file. Without it such
// pictures are simply missing.
#pragma once

#include "controls/images/image_cache.h"

namespace wyn {

// Fills in the size and the handles, and marks the picture as loaded when it is.
void load_library_picture(CachedImage& image);
// Into the current field, by its SPEC-FMT.
void draw_library_picture(const CachedImage& image);
void free_library_picture(const LibraryHandles& handles);
// After its pictures are freed. The next picture tries to load it again.
void unload_image_library();

// Where a picture of that size goes in the current field, unless it is to be clipped.
Box image_target_box(PixelSize picture);

} // namespace wyn
