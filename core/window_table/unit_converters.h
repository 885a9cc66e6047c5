// Cells to pixels. All drawing and sizing goes through these four, so that printing can change the units
// by swapping the table: `const Restore units{unit_converters, printer_converters};`.
#pragma once

#include "core/window_table/cell_scale.h"
#include "core/window_table/window.h"

namespace wyn {

// Of the given window, or of the current one.
CellScale cell_scale(const Window& window);
CellScale cell_scale();

struct UnitConverters {
    int (*column_to_x)(int cells);
    int (*row_to_y)(int cells);
    int (*width_to_cx)(int tenths);
    int (*height_to_cy)(int tenths);
};

// The screen's converters, which go by the current window's scale, unless a print is running.
extern UnitConverters unit_converters;

inline int column_to_x(int cells) { return unit_converters.column_to_x(cells); }
inline int row_to_y(int cells) { return unit_converters.row_to_y(cells); }
inline int width_to_cx(int tenths) { return unit_converters.width_to_cx(tenths); }
inline int height_to_cy(int tenths) { return unit_converters.height_to_cy(tenths); }

} // namespace wyn
