// Filling and invalidating rectangles of the current window. Layout pixels are positions in the window's
// nominal grid of CELL-WIDTH by CELL-HEIGHT pixels a cell, before scaling and scrolling.
#pragma once

namespace wyn {

// Row and column in cells; the rest in tenths of a cell. Neither fill does anything while printing.
void fill_cell_rect(int row, int row_offset, int column, int width, int height, int colour);
void fill_layout_rect(int y, int x, int width, int height, int colour);

// In layout pixels. A width of whole_window invalidates everything.
inline constexpr int whole_window = -1;
void invalidate_field_area(int y, int x, int width, int height);

} // namespace wyn
