#include "core/converse/free_cursor.h"

#include "controls/fills/inch_units.h"
#include "core/converse/key_classifier.h"
#include "core/converse_record/converse_record.h"
#include "core/display/message_line.h"
#include "core/events/event_state.h"
#include "core/panels/current.h"
#include "core/window_table/window_hooks.h"
#include "core/window_table/window_scrolling.h"
#include "fields/editing/edit_state.h"
#include "windows/mouse/hit_tests.h"
#include "wyn/records/converse_data.h"
#include "wyn/records/field_def.h"
#include "wyn/records/panel_def.h"
#include "wyn/records/window_def.h"

namespace wyn {
namespace {

void put_cursor(PanelCell cell) {
    edit_state.cursor_row = cell.row;
    edit_state.cursor_col = cell.col;
}

void go_to_clicked_field() {
    const Field field = current.panel.field(events.clicked_field_id);
    converse_record.set(converse_data::next_fld_id, events.clicked_field_id);
    if (field) put_cursor({field[field_def::row], field[field_def::col]});
}

// Across up to TOT-WIDTH when it is set, else WIDTH; down up to TOT-HEIGHT or HEIGHT, each on its own.
CellCount free_cursor_extent() {
    const Panel& panel = current.panel;
    CellCount total{panel[panel_def::tot_width], panel[panel_def::tot_height]};
    if (panel[panel_def::size_in_hundredths]) total = hundredths_inch_to_cells(total.columns, total.rows);
    return {panel[panel_def::tot_width] != 0 ? total.columns : panel[panel_def::width],
            panel[panel_def::tot_height] != 0 ? total.rows : panel[panel_def::height]};
}

void move_free_cursor(KeyAction action) {
    if (action.has(key_flag::scroll)) {
        window_scroll(static_cast<ScrollCode>(action.action));
        put_cursor({current.window[window_def::vert_disp], current.window[window_def::hor_disp]});
        return;
    }
    int& row = edit_state.cursor_row;
    int& col = edit_state.cursor_col;
    switch (action.action) {
    case Action::left: col -= col > 0 ? 1 : 0; break;
    case Action::right: col += col + 1 < free_cursor_extent().columns ? 1 : 0; break;
    case Action::up: row -= row > 0 ? 1 : 0; break;
    case Action::down: row += row + 1 < free_cursor_extent().rows ? 1 : 0; break;
    case Action::click: put_cursor(mouse_panel_cell(Rounding::down)); break;
    case Action::click_field: go_to_clicked_field(); break;
    default: break;
    }
}

} // namespace

KeyAction input_with_free_cursor() {
    show_field_hint(false, panel_message_id);
    focus_panel_window();
    const int code = wait_next_key();
    converse_record.set(converse_data::key, code);
    current.field = {};
    const KeyAction action = classify_key();
    move_free_cursor(action);
    return action;
}

} // namespace wyn
