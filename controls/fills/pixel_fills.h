// Rectangles of the current window in device pixels, and filling them with a colour's background.
#pragma once

#include <windows.h>

namespace wyn {

// Where a cell begins in the client area, the scroll position taken off.
POINT cell_origin(int row, int column);
// Width and height in tenths of a cell.
RECT cell_rectangle(int row, int column, int width, int height);
// A height that is given in pixels at the nominal cell size, in tenths of a cell.
int pixels_as_tenths(int pixels);

void fill_pixel_rect(const RECT& rectangle, int colour);
// These two go into the current context. A transparent background paints nothing.
void fill_background(const RECT& rectangle, int colour);
void gradient_fill_rect(const RECT& rectangle, int colour);

} // namespace wyn
