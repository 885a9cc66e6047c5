/*
 * Fills the current panel's area, converted from cells to pixels, with the panel's or window's
 * colour.
 */
#include "controls/colours/panel_background.h"

#include "controls/colours/field_colour.h"
#include "controls/fills/fills.h"
#include "core/panels/current.h"
#include "wyn/records/panel_def.h"
#include "wyn/records/window_def.h"

namespace wyn {

CellCount panel_extent() {
    const Panel& panel = current.panel;
    // A total width of 0 means there is no total size, so the total height is ignored too.
    if (panel[panel_def::tot_width] == 0) return {panel[panel_def::width], panel[panel_def::height]};
    if (panel[panel_def::size_in_hundredths])
        return hundredths_inch_to_cells(panel[panel_def::tot_width], panel[panel_def::tot_height]);
    return {panel[panel_def::tot_width], panel[panel_def::tot_height]};
}

void paint_panel_background() {
    const int cell_width = current.window[window_def::cell_width];
    const int cell_height = current.window[window_def::cell_height];
    const CellCount extent = panel_extent();
    // The vertical position comes first: row 2 with cells 16 high starts at 32. Passing 0 asks for
    // the inherited colour.
    fill_layout_rect(current.panel[panel_def::row] * cell_height, current.panel[panel_def::col] * cell_width,
                     extent.columns * cell_width, extent.rows * cell_height, effective_colour(0));
}

} // namespace wyn
