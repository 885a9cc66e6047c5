// Sizes in hundredths of an inch as cells of the current window, at 96 pixels to the inch.
#pragma once

namespace wyn {

struct CellCount {
    int columns = 0;
    int rows = 0;
};
CellCount hundredths_inch_to_cells(int width, int height);

} // namespace wyn
