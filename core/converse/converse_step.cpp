/*
 * Runs the input of one converse step as a series of passes over the current panel. A pass places
 * the cursor, lets a field, group or repeat take input, turns the resulting action into the next
 * field, and then either reports to the program or goes round again. The converse record serves as
 * input and output: NEXT-FLD-ID carries the target from one pass to the next. The cursor cell and
 * the row and column mode are kept in edit_state, which the scrolling code shares.
 */
#include "core/converse/converse_step.h"

#include "controls/field_controls/entry_control.h"
#include "core/converse/cursor_movement.h"
#include "core/converse/free_cursor.h"
#include "core/converse/group_selection.h"
#include "core/converse/key_classifier.h"
#include "core/converse/repeat_entry.h"
#include "core/converse/step_report.h"
#include "core/converse_record/converse_record.h"
#include "core/display/message_line.h"
#include "core/events/event_state.h"
#include "core/groups/group_members.h"
#include "core/groups/groups.h"
#include "core/layout/grid.h"
#include "core/repeats/repeat_groups.h"
#include "core/window_table/window_scrolling.h"
#include "fields/editing/edit_state.h"
#include "fields/editing/editing_modes.h"
#include "fields/input/field_input.h"
#include "fields/input/repeat_input.h"
#include "fields/records/field_selection.h"
#include "fields/records/tab_order.h"
#include "windows/events/focus.h"
#include "wyn/key_codes.h"
#include "wyn/records/converse_data.h"
#include "wyn/records/field_def.h"
#include "wyn/records/group_def.h"
#include "wyn/records/panel_def.h"

namespace wyn {
namespace {

namespace data = converse_data;

// Bound once as a reference, so it shows whatever record is remembered at the time of use.
const RecordView& record = converse_record;

// Only a captured mouse can be left of the panel or above it.
void take_cursor_from_record() {
    edit_state.row_col_mode = record[data::row_col_sw];
    // Answers 0 unless the record asks to start at the cursor. With that request, -3 is kept while
    // the mouse is captured and becomes 0 otherwise.
    const auto given = [](Word item) {
        const bool asked = (edit_state.row_col_mode & row_col::start_at_cursor) != 0;
        return asked && (record[item] >= 0 || window_has_capture()) ? record[item] : 0;
    };
    edit_state.cursor_row = given(data::cursor_row);
    edit_state.cursor_col = given(data::cursor_col);
}

// A standard wait needs a control key on the panel to be worth starting; the remaining modes wait
// in either case.
bool input_is_wanted() {
    const WaitMode mode = record[data::wait_sw];
    return mode != WaitMode::no_input && (mode != WaitMode::standard || !panel_lacks_control_keys());
}

KeyAction run_field_input(bool first_pass) {
    if (first_pass) show_field_hint(false, current.field.id());
    edit_state.typing_mode = {.chosen = false};
    // Tested before the group, so a field that belongs to both is handled by its repeat.
    if (repeat_of(current.field)) {
        position_repeat_group(first_pass);
        return converse_repeat_group(first_pass);
    }
    if (find_group(current.field[field_def::group_id])) return handle_group_selection();
    // Under this switch the two displacement words hold the bounds of a text selection. They apply
    // to the first pass only, or they would be set again in fields reached later.
    if (first_pass && record[data::disp_sw] == DisplacementUse::text_selection &&
        current.field[field_def::ctrl_type] == ControlKind::entry)
        set_edit_selection(record[data::next_vert], record[data::next_hor]);
    return input_current_field();
}

KeyAction scroll_window(KeyAction action) {
    // The cast relies on scroll actions and scroll codes having the same numbers, so the two
    // enumerations must change together.
    window_scroll(static_cast<ScrollCode>(action.action));
    // Cleared so that a value found after the search below can only come from that search.
    events.clicked_field_id = 0;
    if (no_cursor_scroll()) {
        // The cursor stays in its field, out of view if need be; this mark makes scroll_to_field
        // leave the window where it was scrolled.
        record.set(data::curs_sw, CursorShow::keep_scroll);
        return action;
    }
    select_first_visible_field();
    // Turned into a click, so that move_cursor takes the cursor to the visible field.
    if (events.clicked_field_id != 0) return {Action::click_field, action.flags};
    // No visible field can take the cursor, so the window must not be scrolled back to the old
    // one.
    edit_state.keep_scroll_position = true;
    return action;
}

// After a scroll that left the cursor behind, the window follows it again once it moves on.
void resume_following_cursor() {
    if (!no_cursor_scroll() || record[data::curs_sw] != CursorShow::keep_scroll) return;
    const Restore selection{current.field};
    // Leaving without a click is enough to resume. After a click the field clicked must be in
    // view, and testing that needs it selected for a moment.
    if (events.clicked_field_id == 0 || (select_field(events.clicked_field_id) && is_field_in_view()))
        record.set(data::curs_sw, CursorShow::unset);
}

// A group that Tab does not walk through is entered at its start from either side.
int entry_field_going_back(int id) {
    const Restore selection{current};
    const int left_group_id = current.field[field_def::group_id];
    // Moves inside one group keep their target, as does an id that cannot be selected.
    if (!select_field(id) || current.field[field_def::group_id] == left_group_id) return id;
    if (!find_group(current.field[field_def::group_id]) || current.group[group_def::tab_within] != TabWithin::no)
        return id;
    // If the fields 11 to 13 form such a group, going back to 13 enters it at 11.
    const int first = first_input_field_of_group();
    return first != 0 ? first : id;
}

KeyAction tab_on(KeyAction action) {
    const bool backward = action.is(Action::back_tab);
    const int from = record[data::next_fld_id];
    const int to = backward ? previous_tab_field(from) : next_tab_field(from);
    // Tells how the tab search just made ended, so it must be asked after that search.
    const TabWrap wrap = get_tab_wrap_state();
    record.set(data::next_fld_id, backward && wrap == TabWrap::none ? entry_field_going_back(to) : to);
    if (wrap == TabWrap::wrapped) return action.with(key_flag::program_exit);
    if (wrap == TabWrap::none) return action;
    // What remains is a tab that leaves the window, which the program sees as a key of its own.
    record.set(data::key, key::switch_window);
    return key_action::to_program(Action::switch_window);
}

int end_of_tab_order(Action which) {
    std::vector<int> ids = current.panel.tab_order().ids();
    // Zeros are no field ids. Of 0, 7, 9, 0 the first field is 7 and the last 9; with nothing left
    // the answer is 0.
    std::erase(ids, 0);
    if (ids.empty()) return 0;
    return which == Action::first_field ? ids.front() : ids.back();
}

// Sets NEXT-FLD-ID.
KeyAction move_cursor(KeyAction action) {
    const auto go_to = [](int id) { record.set(data::next_fld_id, id); };
    // In any other mode Up and Down leave NEXT-FLD-ID as it is.
    const bool moves_vertically = current.panel[panel_def::curs_in_fld] == CursorInField::vertical;
    switch (action.action) {
    case Action::up:
        if (moves_vertically) go_to(field_above(edit_state.cursor_row, edit_state.cursor_col));
        break;
    case Action::down:
        if (moves_vertically) go_to(field_below(edit_state.cursor_row, edit_state.cursor_col));
        break;
    case Action::tab:
    case Action::auto_skip:
    case Action::back_tab: return tab_on(action);
    case Action::first_field:
    case Action::last_field: go_to(end_of_tab_order(action.action)); break;
    case Action::click_field: go_to(events.clicked_field_id); break;
    default: break;
    }
    return action;
}

KeyAction input_and_move_on(bool first_pass) {
    KeyAction action = run_field_input(first_pass);
    // Scrolling is tested first because scroll actions are built as leave actions too. It may
    // replace the action by a click, so the report and the cursor move have to come later.
    if (action.has(key_flag::scroll)) action = scroll_window(action);
    else if (action.has(key_flag::leave)) resume_following_cursor();
    if (current.field) report_last_field(action);
    return move_cursor(action);
}

// The program hears of the button that was pressed, instead of the exit from the field before it.
bool next_field_returns_instead() {
    // Looks at the field that report_next_field has just made current, not at the one being left.
    const Field& field = current.field;
    return record[data::key] == key::ctrl_field &&
           (field[field_def::curs_skip] == Usage::immediate_return || field[field_def::suppress_return_on_exit]) &&
           (events.pending_key == key::enter || events.pending_key == field[field_def::help_key]);
}

// False when the step is to go on after all.
bool return_to_program(KeyAction action) {
    // Taken before report_next_field selects another field. Switching windows counts as leaving no
    // repeat.
    const int left_repeat_id = action.is(Action::switch_window) ? 0 : current.field[field_def::repeat_id];
    report_return(action);
    // A grid column that was resized is dealt with here, and input goes on.
    if (current.panel[panel_def::grid] && resize_grid_column(record)) return false;
    if (!in_no_field_mode() && report_next_field(action, left_repeat_id) && next_field_returns_instead()) {
        // The next pass goes on in the row reached; the base id reported for it would take it to the first.
        record.set(data::next_fld_id, current.field.id());
        return false;
    }
    // Written only when the step really ends; the passes in between keep the cursor cell in
    // edit_state.
    record.set(data::cursor_row, edit_state.cursor_row);
    record.set(data::cursor_col, edit_state.cursor_col);
    return true;
}

KeyAction run_passes() {
    for (bool first_pass = true;; first_pass = false) {
        place_initial_cursor(edit_state.row_col_mode, first_pass);
        // Even without input the cursor is placed first. The empty action tells the caller that no
        // key was awaited.
        if (first_pass && !input_is_wanted()) return {};
        const KeyAction action = in_no_field_mode() ? input_with_free_cursor() : input_and_move_on(first_pass);
        if (action.ends_step() && return_to_program(action)) return action;
        // The starting cell given by the program counts for the first pass only.
        edit_state.row_col_mode = 0;
    }
}

} // namespace

KeyAction run_converse_step() {
    take_cursor_from_record();
    const KeyAction action = run_passes();
    // Left set, this would keep scroll_to_field from following the cursor in the next step.
    edit_state.keep_scroll_position = false;
    clear_caret_position();
    return action;
}

} // namespace wyn
