// Giving the edited panel another cell size without changing how it looks.
#pragma once

#include "wyn/record_buffer.h"

namespace wyn::editor {

// `session.panel` holds the new cell size and `window`, the edit window's definition, the old one. Sets both, and
// leaves in `window` what was set.
void rescale_edited_panel(RecordBuffer& window);

// The CELL-SIZE of cells that follow a font; pixels unless it is a stock font.
uint8_t cell_units_of_font(int font_id);
// Gives a window the panel's CELL-SIZE and divisions.
void take_cell_units(const RecordBuffer& window, const RecordBuffer& panel);
// A division is a shift count. The cell keeps at least one pixel.
int divided_cell(int standard_cell, int division);
// A distance in cells of one size, in cells of another.
int rescaled(int distance, int old_cell, int new_cell);

} // namespace wyn::editor
