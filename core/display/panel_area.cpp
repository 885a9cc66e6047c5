/*
 * Turns cells and tenths into pixels from the current window's cell size and the current panel's
 * origin, so both must be current before a call.
 */
#include "core/display/panel_area.h"

#include "controls/fills/fills.h"
#include "core/panels/current.h"
#include "wyn/records/panel_def.h"
#include "wyn/records/window_def.h"

namespace wyn {

// Rounds down, and takes a cell height below 1 as 1: a boxed line is 240 / 16 = 15 tenths in cells
// of 16 pixels.
int line_height_tenths(LineHeight height) {
    return static_cast<int>(height) * tenths_per_cell / std::max<int>(current.window[window_def::cell_height], 1);
}

void LayoutArea::invalidate() const { invalidate_field_area(top, left, width, height); }

LayoutArea item_area(int row, int col, int width, int height) {
    // Held in 64 bits so that the products below do not overflow an int.
    const int64_t cell_width = current.window[window_def::cell_width];
    const int64_t cell_height = current.window[window_def::cell_height];
    return {static_cast<int>((current.panel[panel_def::row] + row) * cell_height),
            static_cast<int>((current.panel[panel_def::col] + col) * cell_width),
            static_cast<int>(width * cell_width / tenths_per_cell),
            static_cast<int>(height * cell_height / tenths_per_cell)};
}

LayoutArea panel_area() {
    return item_area(0, 0, current.panel[panel_def::width] * tenths_per_cell,
                     current.panel[panel_def::height] * tenths_per_cell);
}

} // namespace wyn
