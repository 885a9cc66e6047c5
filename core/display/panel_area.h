// Rectangles of the current window in layout pixels, at its nominal CELL-WIDTH and CELL-HEIGHT to the cell.
#pragma once

namespace wyn {

inline constexpr int tenths_per_cell = 10;

// What an item without a HEIGHT takes, in pixels.
enum class LineHeight { plain = 16, boxed = 24 };
// The same in tenths of a cell.
int line_height_tenths(LineHeight height);

struct LayoutArea {
    int top = 0;
    int left = 0;
    int width = 0;
    int height = 0;

    void invalidate() const;
};

// Of an item at a cell of the current panel, with its size in tenths.
LayoutArea item_area(int row, int col, int width, int height);
LayoutArea panel_area();

} // namespace wyn
