/*
 * Runs the input of entry fields and combo boxes, whose controls do the typing themselves. `start`
 * loads the text and sets selection and focus, then actions are read until one ends the field and
 * `may_leave` accepts it, and `finish` stores the result and reports the selection. `edit_` is a
 * copy of the control's text and is brought up to date by `read_back_edit`, which also marks it as
 * changed. If changes are to be reported, the record's wait mode is replaced during the input and
 * put back at the end.
 */
#include "fields/input/entry_input.h"

#include "controls/colours/control_colours.h"
#include "controls/colours/field_colour.h"
#include "controls/field_controls/button_control.h"
#include "controls/field_controls/combo_control.h"
#include "controls/field_controls/control_state.h"
#include "controls/field_controls/entry_control.h"
#include "core/converse/key_classifier.h"
#include "core/converse_record/converse_record.h"
#include "core/events/event_state.h"
#include "core/repeats/repeat_groups.h"
#include "core/text/text.h"
#include "fields/format/field_format.h"
#include "fields/input/active_edit.h"
#include "fields/input/entry_typing.h"
#include "fields/input/field_input.h"
#include "fields/records/field_items.h"
#include "fields/records/field_kinds.h"
#include "fields/records/field_text.h"
#include "fields/records/output_state.h"
#include "fields/validation/exit_check.h"
#include "fields/validation/input_messages.h"
#include "windows/classes/window_classes.h"
#include "windows/events/focus.h"
#include "wyn/key_codes.h"
#include "wyn/records/converse_data.h"
#include "wyn/records/panel_def.h"
#include "wyn/records/repeat_def.h"

namespace wyn {
namespace {

namespace data = converse_data;

const RecordView& record = converse_record;

bool is_combo() { return current.field[field_def::ctrl_type] == ControlKind::combo_box; }

bool column_is_given() { return edit_state.row_col_mode == row_col::column_in_field; }

void choose_typing_mode() {
    TypingMode& mode = edit_state.typing_mode;
    if (mode.chosen) return;
    // Without the typing rules the mode inserts and stays unchosen, so the next field decides
    // again. Once chosen, it holds for later fields.
    mode.chosen = !is_combo() && has_edit_option(edit_option::typing_rules);
    mode.insert = !mode.chosen || !has_edit_option(edit_option::starts_in_overtype);
}

std::string entry_text_to_edit() {
    FieldText value = field_display_text();
    // A multi-line text is filled up to the item's full size and not formatted, as
    // `read_back_edit` can only write into the space that is there.
    if (is_multiline_field()) return padded(value.text, as_size(field_item_size()));
    if (is_combo()) value.text.resize(std::min(value.text.size(), as_size(field_display_length())));
    return format_field_for_display(value);
}

// A click has put the caret where the user wants it.
bool keeps_entry_selection() {
    if (has_edit_option(edit_option::select_on_click)) return false;
    if (events.switch_window_id != 0) return true;
    // A key reported for a control field carries the real key in a second place, so a click has to
    // be looked for there.
    const KeyCode code = record[data::key] == key::ctrl_field ? record[data::ctrl_field_key] : record[data::key];
    return events.clicked_field_id != 0 && code == key::mouse;
}

void select_on_entry(std::string_view text) {
    if (current.field[field_def::blank_first] == YesNo::no || is_multiline_field() || column_is_given() ||
        keeps_entry_selection())
        return;
    // A click or a change of window selects everything; the keyboard selects only up to the end of
    // the text, 3 characters of "abc" followed by blanks.
    const bool by_mouse = events.clicked_field_id != 0 || events.switch_window_id != 0;
    set_edit_selection(0, by_mouse ? edit_selection::all : trimmed_length(text));
}

bool column_follows_row_above() {
    if (!in_scrolling_text_column()) return false;
    const EditSelection selection = get_edit_selection();
    // Without a click the caret keeps the column it had in the row before. After a click it does
    // so only if the clicked place is scrolled out of sight: a selection ending at 4 with the
    // column scrolled to 10.
    return events.clicked_field_id == 0 ||
           selection.start + selection.length < repeat_of(current.field)[repeat_def::hor_disp];
}

void place_caret(std::string_view text) {
    const int position = std::max(edit_state.cursor_col - current.field[field_def::col], 0);
    // The caret cannot stand beyond the control's text. For "ab" and position 5 the control
    // therefore gets the text up to position 5 with its blanks.
    if (column_is_given() && !is_multiline_field() && trimmed_length(text) < position)
        set_control_text(slice(text, 0, as_size(position)), ControlText::exact);
    if (column_is_given() || column_follows_row_above()) set_edit_selection(position, edit_selection::caret_only);
}

void show_cursor_colour(bool on) {
    mark_current_control(on);
    redraw_field_control();
}

class EntryInput {
public:
    KeyAction run() {
        const WaitMode wait_mode = record[data::wait_sw];
        if (reports_changes_) record.set(data::wait_sw, WaitMode::every_character);
        start();
        KeyAction action = next_action();
        while (!action.ends_field() || !may_leave(action)) action = next_action();
        action = finish(action);
        if (reports_changes_) record.set(data::wait_sw, wait_mode);
        return action;
    }

private:
    void start() {
        choose_typing_mode();
        edit_.assign(entry_text_to_edit());
        if (std::optional<std::string> kept = take_kept_field_input()) {
            edit_.assign(std::move(*kept));
            // Marks the kept input as unsaved work, so that it is checked and stored even if no
            // key changes it again.
            edit_.changed = true;
            set_control_text(edit_.text);
        }
        if (in_cursor_colour_) show_cursor_colour(true);
        if (!is_combo()) {
            // The cursor colour already shows which field is active, so the text is then selected
            // only on request.
            if (!in_cursor_colour_ || has_edit_option(edit_option::select_in_cursor_colour))
                select_on_entry(edit_.text);
            place_caret(edit_.text);
        }
        focus_current_control();
        if (is_combo() && current.field[field_def::drop_down_on_focus]) open_combo_dropdown();
    }

    KeyAction next_action() {
        if (!is_combo()) accept_entry_text();
        KeyAction action = read_key_action();
        // The control is read last, after the other tests have held, because reading it marks the
        // edit as changed.
        if (record[data::wait_sw] == WaitMode::every_character && !is_combo() && !action.has(key_flag::to_program) &&
            read_back_edit(edit_)) {
            action = action.with(key_flag::to_program);
            if (reports_changes_) return report_change(action);
        }
        if (action.is(Action::select)) edit_.changed = true;
        // The control reports that it is full by a key of its own, which is treated like skipping
        // on after the last character.
        return record[data::key] == key::entry_full ? key_action::leave(Action::auto_skip) : action;
    }

    // The control has dealt with the key already; a group must not take it for a move.
    static KeyAction report_change(KeyAction action) {
        record.set(data::key, key::change_field);
        return action.has(key_flag::in_field) ? key_action::to_program() : action;
    }

    // A protected field that has not changed leaves without its control being read. An unchanged
    // field is still checked if it is required, since it may have been empty from the start. The
    // check receives the action itself and not a copy.
    bool may_leave(KeyAction& action) {
        if (!edit_.changed && is_protected()) return true;
        read_back_edit(edit_);
        if (!edit_.changed && current.field[field_def::required] != YesNo::yes) return true;

        const InputMessage refusal = check_field_on_exit(edit_, action);
        if (refusal != InputMessage::none) show_input_error(refusal);
        return refusal == InputMessage::none;
    }

    KeyAction finish(KeyAction action) {
        action = finish_field_exit(action, edit_.changed);
        // Read before the text is set again, since that can move the selection in the control.
        const EditSelection selection = is_combo() ? EditSelection{} : get_edit_selection();
        // A multi-line text is left out because `read_back_edit` has already stored it.
        if (edit_.changed && !is_multiline_field() && !row_scrolled_away()) {
            const bool checked = !action.has(key_flag::no_validation);
            if (is_combo()) store_combo_text(checked);
            else set_control_text(settle_edit(edit_, checked));
        }
        if (in_cursor_colour_) show_cursor_colour(false);
        if (!is_combo()) report_selection(selection);
        refresh_choice_control();
        return action;
    }

    // Unlike an entry field's edit, a choice survives an exit without validation, provided that it is valid.
    void store_combo_text(bool checked) {
        const bool store = checked || current.panel[panel_def::ignore_edits] || is_valid_field_text(edit_.text);
        if (store) store_field_input(edit_.text);
        // An open drop-down must show what the field holds, so a choice that was not stored gives
        // way to the field's value.
        if (current.field[field_def::type] == FieldType::drop_down &&
            current.field[field_def::output] == Protection::none)
            set_control_text(store ? edit_.text : entry_text_to_edit());
    }

    static void report_selection(EditSelection selection) {
        if (record[data::disp_sw] == DisplacementUse::text_selection) {
            record.set(data::last_vert, selection.start);
            record.set(data::last_hor, selection.length);
        }
        // Passes on the end of the selection as a panel column: column 10, start 2 and length 3
        // give 15. `place_caret` subtracts the next field's column again.
        if (column_is_given() || in_scrolling_text_column())
            edit_state.cursor_col = current.field[field_def::col] + selection.start + selection.length;
        set_edit_selection(0, edit_selection::none);
    }

    const ChangeReporting reports_changes_;
    ActiveEdit edit_;
    const bool in_cursor_colour_ = effective_cursor_colour(current.field[field_def::cur_colr]) != 0;
};

void store_multiline_text(std::string_view text) {
    const Bytes value = field_data_address();
    if (!value.empty()) return copy_padded(value, text);
    std::string& kept = add_field_item(ItemKind::value, current.field[field_def::occurrence]).value;
    // The item's value keeps the size it has, which sets how far the text is filled up.
    kept = padded(text, kept.size());
}

} // namespace

// Writes into the text at its present size, so the caller must have given it its full length
// before. The mark for a change is only ever set here, never cleared.
bool read_back_edit(FieldEdit& edit) {
    if (!read_control_text(as_writable_bytes(edit.text))) return false;
    edit.changed = true;
    if (is_multiline_field()) store_multiline_text(edit.text);
    return true;
}

KeyAction input_entry_field() { return EntryInput{}.run(); }

} // namespace wyn
