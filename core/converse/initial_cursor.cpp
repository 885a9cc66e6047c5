#include "core/converse/initial_cursor.h"

#include "core/converse/key_classifier.h"
#include "core/converse_record/converse_record.h"
#include "core/events/event_state.h"
#include "fields/editing/edit_state.h"
#include "fields/records/field_queries.h"
#include "fields/records/field_selection.h"
#include "fields/records/output_state.h"
#include "fields/records/tab_order.h"
#include "windows/context/handles.h"
#include "windows/mouse/hit_tests.h"
#include "wyn/records/converse_data.h"
#include "wyn/records/window_def.h"

namespace wyn {
namespace {

int field_named_by_record() {
    const RecordView& record = converse_record;
    int id = record[converse_data::next_fld_id];
    if (id == 0) id = current.panel.tab_order().at(record[converse_data::next_tab_num]);
    if (id == 0) id = current.panel.field_order().at(record[converse_data::next_fld_num]);
    return id != 0 ? id : find_field_by_name(record[converse_data::next_field]);
}

// A hidden row that the program names is left to the group's own input, which passes over it.
bool row_is_output_only(int occurrence) {
    if (occurrence == 0) return is_output_only(own_occurrence);
    const Protection state = effective_output_state(occurrence);
    return state == Protection::display_only || state == Protection::greyed;
}

bool may_start_on_current_field(bool first_pass) {
    const RecordView& record = converse_record;
    if (record[converse_data::wait_sw] == WaitMode::no_input && record[converse_data::curs_sw] == CursorShow::untouched)
        return true;
    if (current.field[field_def::repeat_id] == 0) return !is_output_only();

    const int occurrence = first_pass ? record[converse_data::next_occurs] : 0;
    return !row_is_output_only(occurrence) || current.field.id() == events.clicked_field_id;
}

// Searches round from behind a position of the tab order.
bool select_input_field_after(int position) {
    const std::vector<int> ids = current.panel.tab_order().ids();
    for (size_t step = 0; step < ids.size(); ++step)
        if (set_current_field(ids[(as_size(position) + step) % ids.size()]) && !is_output_only()) return true;
    return false;
}

bool select_starting_field(bool first_pass) {
    if (!set_current_field(field_named_by_record())) return select_input_field_after(0);
    return may_start_on_current_field(first_pass) || select_input_field_after(tab_order_index(current.field.id()));
}

bool select_field_at_cursor() {
    return field_at_cell(edit_state.cursor_row, edit_state.cursor_col, HitBy::cursor) != 0 && !is_output_only();
}

// False when the panel has no field for the cursor.
bool place_on_field(int row_col_mode, bool first_pass) {
    if ((row_col_mode & row_col::start_at_cursor) != 0 && select_field_at_cursor()) return true;
    if (!select_starting_field(first_pass)) return false;
    edit_state.cursor_row = current.field[field_def::row];
    edit_state.cursor_col = current.field[field_def::col];
    if (row_col_mode == row_col::column_in_field) edit_state.cursor_col += converse_record[converse_data::cursor_col];
    return true;
}

void enter_no_field_mode() {
    current.window.set(window_def::no_tabs_sw, 1);
    scroll_to_panel_cell(edit_state.cursor_row, edit_state.cursor_col);
}

} // namespace

void place_initial_cursor(int row_col_mode, bool first_pass) {
    current.window.set(window_def::no_tabs_sw, 0);
    if (keeps_free_cursor()) {
        current.field = {};
    } else if ((row_col_mode & row_col::no_field) == 0) {
        if (!place_on_field(row_col_mode, first_pass)) current.field = {};
        converse_record.set(converse_data::next_fld_id, current.field.id());
        if (current.field) return;
        edit_state.cursor_row = current.window[window_def::vert_disp];
        edit_state.cursor_col = current.window[window_def::hor_disp];
    }
    enter_no_field_mode();
}

bool keeps_free_cursor() { return current.panel.tab_order().size() == 0 || window_has_capture(); }

} // namespace wyn
