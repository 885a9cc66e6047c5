/*
 * Fills the converse record with what the program reads when a step returns: the field left last,
 * the cause of the return, and the field that comes next. report_last_field and report_next_field
 * both describe a field through FieldItems, with one set of words for each role. The reports read
 * KEY, the events state and the current selection, so these must still describe the action when
 * they run. Screen rows become occurrence numbers by adding the group's displacement.
 */
#include "core/converse/step_report.h"

#include "controls/hosted/hosted_controls.h"
#include "core/converse/input_loop.h"
#include "core/converse_record/converse_record.h"
#include "core/events/event_state.h"
#include "core/repeats/repeat_groups.h"
#include "fields/editing/edit_state.h"
#include "fields/records/field_kinds.h"
#include "fields/records/field_order.h"
#include "fields/records/field_queries.h"
#include "fields/records/tab_order.h"
#include "windows/context/handles.h"
#include "windows/mouse/hit_tests.h"
#include "wyn/key_codes.h"
#include "wyn/records/converse_data.h"
#include "wyn/records/repeat_def.h"
#include "wyn/records/window_def.h"

namespace wyn {
namespace {

namespace data = converse_data;

// The words that name a field, as either the last or the next one.
struct FieldItems {
    Word id;
    Word number;
    Word tab_number;
    Text name;

    void describe(const Field& field) const {
        store_field_number(field);
        converse_record.set(id, base_field_id(field));
        converse_record.set(number, field[field_def::fld_num]);
        converse_record.set(tab_number, tab_order_index(field.id()));
        converse_record.set(name, field[field_def::name]);
    }
    void clear() const {
        for (const Word item : {id, number, tab_number}) converse_record.set(item, 0);
        fill_bytes(converse_record.bytes(name), 0);
    }
};

constexpr FieldItems last_field{data::last_fld_id, data::last_fld_num, data::last_tab_num, data::last_field};
constexpr FieldItems next_field{data::next_fld_id, data::next_fld_num, data::next_tab_num, data::next_field};

// A visit to a button does not count, so that the program still knows which field the user came from.
bool keeps_earlier_last_field(KeyAction action) {
    // Answering false makes the current field the last one. Hosted controls count as ordinary
    // fields, a program exit is reported from a button too, and a window switch drops the earlier
    // field for a button but not for a subpanel.
    const bool is_subpanel = current.field[field_def::ctrl_type] == ControlKind::subpanel;
    if (!(is_keyed_button() || is_subpanel) || current.field[field_def::hosted_program_value]) return false;
    return !action.has(key_flag::program_exit) && (is_subpanel || !action.is(Action::switch_window));
}

void describe_last_field(const Field& field) {
    last_field.describe(field);
    // LAST-VERT and LAST-OCCURS hold the displacement and the screen row on entry: 10 and 3 give
    // occurrence 13, and a row of 0 counts as 1, giving 11.
    if (field[field_def::repeat_id] != 0) {
        converse_record.set(data::last_occurs,
                            converse_record[data::last_vert] + std::max<int>(converse_record[data::last_occurs], 1));
    } else {
        converse_record.set(data::last_occurs, 0);
        const bool holds_selection = converse_record[data::disp_sw] == DisplacementUse::text_selection &&
                                     field[field_def::ctrl_type] == ControlKind::entry;
        if (!holds_selection) converse_record.set(data::last_vert, 0);
    }
    // Inside the field the position is an offset: cursor column 25 in a field at column 20 gives
    // LAST-ROW 0 and LAST-COL 5.
    const bool inside_field =
        converse_record[data::row_col_sw] == row_col::column_in_field || field[field_def::return_on_change];
    converse_record.set(data::last_row, inside_field ? 0 : field[field_def::row]);
    converse_record.set(data::last_col,
                        inside_field ? edit_state.cursor_col - field[field_def::col] : field[field_def::col]);
    if (converse_record.has(data::last_subpanel))
        converse_record.set(data::last_subpanel, converse_record[data::next_subpanel]);
}

void report_mouse_cell() {
    const PanelCell cell = mouse_panel_cell();
    converse_record.set(data::last_row, cell.row);
    converse_record.set(data::last_col, cell.col);
}

void report_window_switch() {
    // Must come first, since the panel name below is read from the window that this makes current.
    reactivate_panel_after_switch();
    converse_record.set(data::next_panel, current.window[window_def::panel_name]);
    if (events.clicked_field_id != 0) converse_record.set(data::next_fld_id, events.clicked_field_id);
    else next_field.clear();
    if (events.pending_key == key::menu) converse_record.set(data::menu_id, events.key_item_id);
}

// The control id and the name are filled before the query and stored in the record after it, so
// whatever the query leaves in them reaches the program.
void report_hosted_event() {
    int16_t control_id = events.key_item_id;
    EventName name{};
    copy_bytes(as_writable_bytes(name), converse_record.bytes(data::menu_option));
    query_control_event(control_id, events.event_detail, name);
    converse_record.set(data::menu_id, control_id);
    converse_record.set(data::menu_option, {name.data(), name.size()});
}

// A mouse click reports its cell only when ROW-COL-SW has that bit; the two keys with an item do
// so regardless.
void report_event_by_key() {
    const KeyCode code = converse_record[data::key];
    const bool has_item = code == key::notify_icon || code == key::split;
    if (has_item) converse_record.set(data::menu_id, events.key_item_id);
    if (has_item || (code == key::mouse && (converse_record[data::row_col_sw] & row_col::report_mouse_cell) != 0))
        report_mouse_cell();
}

void report_program_exit() {
    // KEY is copied before it is replaced by key::ctrl_field; key::enter_field stands as it is.
    if (converse_record[data::key] == key::enter_field) return;
    converse_record.set(data::ctrl_field_key, converse_record[data::key]);
    converse_record.set(data::key, key::ctrl_field);
}

// A group that is entered by the keyboard and tabbed through one row at a time resumes at the row it was left in.
int next_occurrence(KeyAction action, int left_repeat_id) {
    const Repeat repeat = repeat_of(current.field);
    if (!repeat) return 0;
    // Coming by keyboard from elsewhere into a one-row tabbed group with displacement 10 and
    // cursor row 4 gives 14, whichever row the current field is in; a click or window switch uses
    // the field's own row.
    const bool own_row = repeat[repeat_def::id] == left_repeat_id ||
                         repeat[repeat_def::tab_sw] != RepeatTabbing::one_row || action.is(Action::click_field) ||
                         action.is(Action::switch_window);
    const int row = own_row ? current.field[field_def::occurrence] : repeat[repeat_def::last_occurs];
    return repeat[repeat_def::vert_disp] + std::max(row, 1);
}

} // namespace

void report_last_field(KeyAction action) {
    const bool mouse_moved = converse_record[data::key] == key::mouse_move;
    const bool about_mouse = mouse_moved || action.is(Action::right_click);
    // Id 0 finds no field, so without the mouse the current field is considered. A field pointed
    // at needs its own displacement and row stored first, as describe_last_field adds them.
    if (const Field pointed_at = current.panel.field(about_mouse ? events.hover_field_id : 0)) {
        converse_record.set(data::last_vert, repeat_of(pointed_at)[repeat_def::vert_disp]);
        converse_record.set(data::last_occurs, pointed_at[field_def::occurrence]);
        describe_last_field(pointed_at);
    } else if (!keeps_earlier_last_field(action)) {
        describe_last_field(current.field);
    } else if (mouse_moved) {
        // The mouse is over no field and the current one does not count, so there is nothing to
        // name.
        last_field.clear();
    }
}

void report_return(KeyAction action) {
    // An exit replaces the rest of the report and leaves MENU-ID alone.
    if (action.has(key_flag::program_exit)) return report_program_exit();

    // A request for more data has its repeat group there already.
    if (!action.is(Action::more)) converse_record.set(data::menu_id, 0);
    switch (action.action) {
    case Action::menu:
    case Action::button: converse_record.set(data::menu_id, events.key_item_id); break;
    case Action::switch_window: report_window_switch(); break;
    case Action::more:
        if (events.clicked_field_id != 0) converse_record.set(data::next_fld_id, events.clicked_field_id);
        break;
    case Action::right_click: report_mouse_cell(); break;
    case Action::hosted_event: report_hosted_event(); break;
    case Action::switch_denied: converse_record.set(data::key, key::switch_denied); break;
    default: report_event_by_key(); break;
    }
}

bool report_next_field(KeyAction action, int left_repeat_id) {
    // NEXT-FLD-ID must be set beforehand; if it cannot be made current, the answer is false and
    // the next-field words are not filled.
    if (!set_current_field(converse_record[data::next_fld_id])) return false;
    edit_state.cursor_row = current.field[field_def::row];
    edit_state.cursor_col = current.field[field_def::col];
    next_field.describe(current.field);
    converse_record.set(data::next_occurs, next_occurrence(action, left_repeat_id));
    return true;
}

} // namespace wyn
