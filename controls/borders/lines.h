// Line statics and box-drawing characters, drawn through the middle of their cells.
#pragma once

#include <cstdint>

namespace wyn {

// Row and column in cells, the length in tenths of a cell. `etched` counts only with the 3-D look.
void draw_vertical_line(int row, int column, int height, int colour, bool etched);
void draw_horizontal_line(int row, int column, int width, int colour, bool etched);
// Codes 176 to 223 of the PC character set.
void draw_box_char(int row, int column, uint8_t code, int colour);

} // namespace wyn
