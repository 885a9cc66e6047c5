/*
 * Passes a changed panel property on to what depends on it: the saved design settings, the edited
 * panel's definition, the edit window and its frame. A geometry change takes the long way: the
 * cells are settled, the panel is rescaled and the window gets the new totals. Other changes
 * update what is derived from them, then save, reset and set the panel. The order of steps
 * matters, because session.panel has to hold the real attributes on entry and is left with the
 * editing defaults.
 */
#include "core/text/text.h"
#include "editor/edited_panel/design_settings.h"
#include "editor/edited_panel/edit_target.h"
#include "editor/options/rescale.h"
#include "editor/properties/follow_up.h"
#include "editor/session/editor_state.h"
#include "editor/session/panel_files.h"
#include "editor/tree/file_tree.h"
#include "editor/windows/editor_windows.h"
#include "editor/windows/panes.h"

namespace wyn::editor {
namespace {

// The items of the panel and of its window that measure one direction.
struct CellAxis {
    Word cell;
    Byte division;
    Word size;
    Word total;
    Word window_cell;
    Word window_total;
    int standard_cell;
};

constexpr CellAxis cell_axes[]{
    {panel_def::cell_width, panel_def::div_width, panel_def::width, panel_def::tot_width, window_def::cell_width,
     window_def::tot_width, standard_cell_width},
    {panel_def::cell_height, panel_def::div_height, panel_def::height, panel_def::tot_height, window_def::cell_height,
     window_def::tot_height, standard_cell_height},
};

// Settles the new cell, and keeps the panel as large in pixels as it was.
void settle_cell(const CellAxis& axis, const RecordBuffer& window) {
    const RecordBuffer& panel = session.panel;
    // In pixel units the cell stands as entered and the division is cleared; otherwise the cell is
    // worked out from the standard cell and the division.
    if (panel[panel_def::cell_size] == cell_units::pixels) panel.set(axis.division, 0);
    else panel.set(axis.cell, divided_cell(axis.standard_cell, panel[axis.division]));
    // A cell of zero or less gives no size to rescale by, so the standard cell replaces it before
    // the conversion below.
    if (panel[axis.cell] <= 0) panel.set(axis.cell, axis.standard_cell);

    const int old_cell = window[axis.window_cell];
    const int new_cell = panel[axis.cell];
    // The window still has the old cell, so sizes are converted from that one: 80 columns of 10
    // pixels become 160 of 5. The total is converted too, unless sizes are in hundredths.
    panel.set(axis.size, rescaled(panel[axis.size], old_cell, new_cell));
    if (!panel[panel_def::size_in_hundredths]) panel.set(axis.total, rescaled(panel[axis.total], old_cell, new_cell));
}

void take_panel_options(const RecordBuffer& window) {
    const RecordBuffer& panel = session.panel;
    window.set(window_def::colr, panel[panel_def::colr]);
    window.set(window_def::use_3d_effects, panel[panel_def::use_3d_effects]);
    window.set(window_def::size_in_hundredths, panel[panel_def::size_in_hundredths]);
    take_cell_units(window, panel);
}

// The drawing surface is measured in the old cells, as it is about to be rescaled with the items.
void reset_editing_values_in_cells_of(const RecordBuffer& window) {
    for (const CellAxis& axis : cell_axes) session.panel.set(axis.cell, window[axis.window_cell]);
    reset_panel_editing_defaults();
    // The new cells come back from the design settings, where they were captured before the loop
    // above put the old ones in their place.
    session.panel.set(panel_def::cell_width, session.design_settings().cell_width);
    session.panel.set(panel_def::cell_height, session.design_settings().cell_height);
}

void give_window_panel_total() {
    const RecordBuffer window = read_window_def(session.edit_window_name);
    // One total other than zero is enough to copy both, so 0 by 200 is copied as it is. With both
    // at zero the window keeps its own totals.
    if (session.panel[panel_def::tot_width] != 0 || session.panel[panel_def::tot_height] != 0)
        for (const CellAxis& axis : cell_axes) window.set(axis.window_total, session.panel[axis.total]);
    if (window[window_def::sbar_sw] != ScrollBars::none) window.set(window_def::sbar_sw, ScrollBars::set_bars);
    set_window_def(window);
}

void follow_geometry_change() {
    RecordBuffer window = read_window_def(session.edit_window_name);
    for (const CellAxis& axis : cell_axes) settle_cell(axis, window);
    // This has to precede the reset of the editing values, which overwrites the settled cells and
    // then reads them back from the design settings.
    capture_panel_design_settings();
    take_panel_options(window);
    reset_editing_values_in_cells_of(window);
    rescale_edited_panel(window);
    // A toolbar, and a panel in a container, are edited at their design size, which was in the new cells already.
    apply_panel_design_settings();
    reset_panel_editing_defaults();
    set_edit_panel_def();
    give_window_panel_total();
    for (const int columns : {1, -1}) resize_frame_by(window_name::edit_frame, columns);
}

void follow_menu_change() {
    const Name menu = session.panel[panel_def::menu_name];
    session.panel.set(panel_def::menu_rows, menu.given() ? window_def::has_menu : 0);
    // An unnamed menu still counts for the menu rows set above, but there is nothing to read for
    // it.
    if (!menu.given() || menu == unnamed_menu) return;
    if (const UserFileScope user_file{}) read_panel_menu(menu);
    focus_edit_window();
}

} // namespace

bool follow_panel_change(const PropertyRow& changed) {
    const RecordBuffer& panel = session.panel;
    if (changed.is_geometry) {
        follow_geometry_change();
        return true;
    }
    if (changed.item == panel_def::menu_name) follow_menu_change();
    if (changed.item == panel_def::title) panel.set(panel_def::title_rows, panel[panel_def::title].empty() ? 0 : -1);
    if (changed.item == panel_def::description) update_description_node(trimmed(panel[panel_def::description]));
    // The real attributes must be captured before the editing defaults overwrite them in
    // session.panel; only then is the definition set.
    capture_panel_design_settings();
    reset_panel_editing_defaults();
    set_edit_panel_def();
    return changed.item == panel_def::menu_name || changed.item == panel_def::title;
}

} // namespace wyn::editor
