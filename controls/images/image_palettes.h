// Palettes for pictures, on displays of 17 to 256 colours. On any other display none of this does anything.
#pragma once

#include "controls/images/bitmap_file.h"
#include "windows/owners.h"

namespace wyn {

// Whether the display works with a palette. The first context asked about answers for all.
bool is_palette_display(HDC dc);

// A palette of the bitmap's own colours, if it has 8 bits a pixel. Otherwise, or unless `exact`, none: the
// bitmap then uses the palette that all pictures share, which is made here when it is first needed.
OwnedPalette create_image_palette(HDC dc, const BitmapFile& bitmap, bool exact);

// Realises a picture's own palette, or with null the shared one.
class [[nodiscard]] RealisedPalette : Pinned {
public:
    RealisedPalette(HDC dc, HPALETTE own);
    ~RealisedPalette();

private:
    HDC dc_;
    HPALETTE old_ = nullptr;
};

bool has_image_palette(); // the shared one
void release_shared_palette();

} // namespace wyn
