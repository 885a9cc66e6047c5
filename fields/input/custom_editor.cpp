/*
 * Runs the library's own editing of the current field, from drawing it on entry to storing its
 * text on exit. `run` first prepares text, cursor and view, then alternates between stepping over
 * literals and taking one key, until one of them yields the action that leaves. `edit_` holds the
 * text, `line_` gives the cursor and the literals over it, and `view_` paints it. A deletion is
 * only noted in `edit_state` when its key arrives and is done on a later turn, or by the editor of
 * the row above. Word wrap works on stored data, so the text is stored before and read again
 * after.
 */
#include "fields/input/custom_editor.h"

#include "core/configuration/options.h"
#include "core/converse/key_classifier.h"
#include "core/converse_record/converse_record.h"
#include "core/events/event_state.h"
#include "core/groups/group_members.h"
#include "core/groups/groups.h"
#include "core/repeats/repeat_groups.h"
#include "core/text/measure_text.h"
#include "core/text/text.h"
#include "core/window_table/window_hooks.h"
#include "fields/editing/editing_modes.h"
#include "fields/editing/right_entry.h"
#include "fields/format/display_format.h"
#include "fields/format/field_format.h"
#include "fields/format/justify.h"
#include "fields/format/letter_case.h"
#include "fields/input/active_edit.h"
#include "fields/input/custom_field_view.h"
#include "fields/input/field_input.h"
#include "fields/records/configured_defaults.h"
#include "fields/records/field_queries.h"
#include "fields/records/field_text.h"
#include "fields/records/output_state.h"
#include "fields/validation/exit_check.h"
#include "fields/validation/input_messages.h"
#include "fields/word_wrap/word_wrap.h"
#include "windows/mouse/hit_tests.h"
#include "wyn/key_codes.h"
#include "wyn/records/converse_data.h"
#include "wyn/records/group_def.h"
#include "wyn/records/panel_def.h"
#include "wyn/records/repeat_def.h"
#include "wyn/records/window_def.h"

namespace wyn {
namespace {

constexpr KeyAction auto_skip = key_action::leave(Action::auto_skip);

// None while the cursor stays in the field.
using Exit = std::optional<KeyAction>;

bool is_numeric() { return current.field[field_def::type] == FieldType::numeric; }

bool is_multiline_text() { return current.field[field_def::curs_skip] == Usage::multi_line; }

// The width is divided by ten to compare it with columns: column 5 and width 105 end at 5 + 10 =
// 15, so the window must be wider than 15 for the extra position.
bool has_spare_position() {
    const int right_end =
        current.panel[panel_def::col] + current.field[field_def::col] + current.field[field_def::width] / 10;
    return has_decimal_option(decimal_option::dec_option_sixteen) && right_end < current.window[window_def::width];
}

bool arrows_leave_field() {
    const TabWithin within = current.panel.group(current.field[field_def::group_id])[group_def::tab_within];
    return within == TabWithin::no || within == TabWithin::tab_and_arrow;
}

// The guard puts `current` back on return, whatever the searches select in it. The field's id is
// taken before `find_end` runs, so that the comparison does not depend on what that search
// selects.
bool is_end_of_group(int (*find_end)()) {
    const Restore selection{current};
    find_group(current.field[field_def::group_id]);
    const int id = current.field.id();
    return find_end() == id;
}

// Where a zero must be typed over or entered into, it shows as digits even if the field otherwise blanks it.
bool shows_zero_while_edited() {
    return current.field[field_def::blank_zero] == YesNo::yes && !has_ibm_flag(ibm_flag::compatibility_mode) &&
           (current.field[field_def::required] == YesNo::yes || right_entry_mode());
}

// Only a zero that must show its digits is formatted here, with blanking switched off in a local
// copy of the rules; the field's own rules stay as they are.
std::string text_to_edit() {
    if (is_multiline_text()) return field_display_text().text;
    if (!shows_zero_while_edited()) return field_edit_buffer(ValueAge::as_it_stands);
    FieldText value = field_display_text();
    FormatRules rules = field_format_rules();
    rules.blank_when_zero = false;
    return format_for_display(value.text, value.form, rules);
}

char in_field_case(char character) {
    const LetterCase letter_case = default_case_of_field(current.field);
    if (letter_case == LetterCase::upper) upper_case_text({&character, 1});
    if (letter_case == LetterCase::lower) lower_case_text({&character, 1});
    return character;
}

class CustomEditor {
public:
    // The test for a skipped position comes before every key, so a key meets the cursor on a
    // literal only if the search for a free position has been given up.
    KeyAction run() {
        start();
        Exit exit;
        while (!exit) exit = on_skipped_position() ? skip_position() : take_key();
        return finish(*exit);
    }

private:
    void start() {
        // Until a mode has been chosen, each field takes its mode from the caret's shape: a
        // vertical bar inserts, any other shape types over.
        if (!edit_state.typing_mode.chosen)
            edit_state.typing_mode = {.insert = edit_caret_style() == CursorShow::vertical_bar};
        focus_panel_window();
        std::optional<std::string> kept = take_kept_field_input();
        // Input kept from earlier counts as a change at once, so that leaving without another key
        // still stores it.
        edit_.changed = kept.has_value();
        edit_.assign(kept ? std::move(*kept) : text_to_edit());
        if (right_entry_mode()) right_entry_.emplace(line_, field_format_rules());

        // A number is also replaced by the first character typed, unless the panel rules it out,
        // the field is protected, or right entry handles its digits.
        starts_blank_first_ =
            current.field[field_def::blank_first] == YesNo::yes ||
            (!protected_ && is_numeric() && !right_entry_ && current.panel[panel_def::blank_nums] != YesNo::no);
        blank_first_ = starts_blank_first_;

        const bool aligned_left = aligned_by_painter() || shifts_left_for_input();
        place_first_cursor();
        if (aligned_left) left_justify_text(line_.characters());
        view_.draw_on_entry(line_.cursor, aligned_left, edit_.changed || shows_zero_while_edited());
    }

    void place_first_cursor() {
        // `cursor_col` counts in the panel's columns: 12 in a field at column 10 is position 2.
        // The result may lie outside the field until `set_cursor` limits it.
        const int given = edit_state.cursor_col - current.field[field_def::col];
        line_.cursor = given;
        // Only a wrapped row may inherit a deletion from the row below. In other fields a leftover
        // request would remove a character that nobody asked to delete.
        if (!wraps_words_) edit_state.pending_edit_delete = PendingDelete::none;
        if (edit_state.pending_edit_delete != PendingDelete::none) {
            line_.cursor = text_end() - 1; // Backspace has come up from the row below
        } else if (aligned_by_painter()) {
            // In an aligned field the cursor starts behind the text, at 2 for "ab", unless the
            // program has given a column in the field.
            line_.cursor = measure_trimmed_text(line_.view()).length;
            if (right_entry_) right_entry_->start_in_number();
            if (edit_state.row_col_mode == row_col::column_in_field) line_.cursor = given;
        }
        set_cursor(line_.cursor);
        cursor_before_ = line_.cursor;
    }

    // The exit is settled first because it can replace the action, whose flags then decide about
    // validation. A row that has scrolled away is neither settled nor drawn. A multi-line text is
    // drawn but not settled, since it takes no typing.
    KeyAction finish(KeyAction action) {
        action = finish_field_exit(action, edit_.changed);
        if (!row_scrolled_away()) {
            const bool wanted = edit_.changed || has_decimal_option(decimal_option::update_fields_always);
            if (!is_multiline_text()) edit_.assign(settle_edit(edit_, wanted && !action.has(key_flag::no_validation)));
            view_.draw_on_exit();
        }
        // The reverse of the sum in `place_first_cursor`, so that the next row or field can start
        // from the same column.
        edit_state.cursor_col = current.field[field_def::col] + line_.cursor;
        return action;
    }

    // Passing over literals.

    bool on_literal() const { return line_.literals.at(line_.cursor) != 0; }

    // A text may have no position to rest on, so the search ends when it has been there and back.
    bool on_skipped_position() {
        // With 5 positions the search gives up after 11 steps, enough to go there and back. The
        // cursor then rests at 0 even on a literal, and `take_key` sets the count back.
        if (skipped_ <= 2 * positions_) return on_literal() || (right_entry_ && right_entry_->skips_cursor_position());
        line_.cursor = 0;
        return false;
    }

    // Goes on in the direction of the last move and turns round at either end. If all of 3
    // positions are literals, the cursor goes 0, 1, 2, 1, 0, 1 and so on until the search gives
    // up.
    Exit skip_position() {
        ++skipped_;
        const bool at_end = line_.cursor >= positions_ - 1;
        // A character typed just before literals that run to the end has filled the field, so this
        // counts as a full field. The flag is cleared at once, so that the exit is tried only once
        // for that character.
        if (at_end && std::exchange(typed_now_, false) && skips_when_full()) return try_to_leave(auto_skip);
        // Backspace has met nothing but literals down to the start, so there is no character left
        // for it to delete.
        if (moving_left_ && line_.cursor == 0) edit_state.pending_edit_delete = PendingDelete::none;
        moving_left_ = (at_end || moving_left_) && line_.cursor > 0;
        blank_first_ = false;
        if (moving_left_) --line_.cursor;
        else step_right();
        return {};
    }

    // One key.

    Exit take_key() {
        // A deletion noted by the previous key is done here, once the cursor has passed the
        // literals. If changes are reported, the program hears of it before another key is
        // awaited.
        if (carry_out_delete() && reports_changes_) return report_change();
        // A text that wraps over the field's lines takes no typing, and its caret rests at the start.
        if (is_multiline_text()) line_.cursor = 0;
        skipped_ = 0;
        typed_now_ = moving_left_ = false;
        cursor_before_ = line_.cursor;
        view_.show_caret(caret_position());

        KeyAction action = read_key_action();
        const KeyCode code = converse_record[converse_data::key];
        // Enter would normally end the field, but in a wrapped text it is typed as the end of a
        // paragraph.
        const bool ends_paragraph = code == key::enter && wraps_words_;
        if (action.has(key_flag::in_field)) action = act_in_field(action);
        // Only the first key can be the click that brought the user into the field; later clicks
        // always move the cursor.
        entered_by_click_ = false;

        Exit exit;
        // Tested after `act_in_field`, which may have added the flag for leaving, as an arrow does
        // at the end of the field.
        if (action.ends_field() && !ends_paragraph) exit = try_to_leave(action);
        else if (!action.has(key_flag::in_field) && (ends_paragraph || (code >= key::spacebar && code <= UINT8_MAX)))
            exit = type(static_cast<char>(code));
        // An exit that typing has caused goes before the report of a change, as it carries its own
        // action.
        return !exit && edit_.changed && reports_changes_ ? report_change() : exit;
    }

    // Behind the text, a block or underline stands on the last character.
    int caret_position() const {
        // With a block caret and an aligned "ab", cursor 2 is shown at 1. In other fields the
        // caret steps back only from behind the last position, whatever its shape: cursor 5 of 5
        // positions is shown at 4.
        const bool behind = view_.justified() ? edit_caret_style() != CursorShow::vertical_bar &&
                                                    line_.cursor == measure_trimmed_text(line_.view()).length
                                              : line_.cursor == positions_;
        return behind && line_.cursor > 0 ? line_.cursor - 1 : line_.cursor;
    }

    static KeyAction report_change() {
        converse_record.set(converse_data::key, key::change_field);
        return key_action::to_program();
    }

    // A refusal returns no exit, so the loop goes on. The field is first put back as if just
    // entered, with the cursor at its start, or behind an aligned text, and the next character
    // again replacing the whole if it did so on entry.
    Exit try_to_leave(KeyAction action) {
        const InputMessage refusal = protected_ ? InputMessage::none : check_field_on_exit(edit_, action);
        if (refusal == InputMessage::none) return action;

        line_.cursor = edit_.display_offset = 0;
        if (aligned_by_painter()) {
            left_justify_text(line_.characters());
            line_.cursor = text_end();
        }
        blank_first_ = starts_blank_first_;
        typed_now_ = moving_left_ = false;
        edit_state.pending_edit_delete = PendingDelete::none;
        view_.draw();
        show_input_error(refusal);
        return {};
    }

    // Moving and deleting.

    KeyAction act_in_field(KeyAction action) {
        // Each key that acts in the field ends the state in which typing replaces the whole text,
        // even if it moves nothing. Only a click can keep it.
        const bool was_blank_first = std::exchange(blank_first_, false);
        switch (action.action) {
        case Action::backspace: return backspace(action);
        case Action::left: return move_left(action);
        case Action::right: return move_right(action);
        // `follow_click` stands first because it also moves the cursor, which must happen even
        // when the old state was already off.
        case Action::click: blank_first_ = follow_click() && was_blank_first; break;
        case Action::delete_char: ask_to_delete(PendingDelete::character); break;
        case Action::erase: ask_to_delete(PendingDelete::to_end); break;
        case Action::home: line_.cursor = 0; break;
        case Action::end: line_.cursor = text_end(); break;
        default: break;
        }
        return action;
    }

    // Moves left and leaves the deleting for later. In "12/34" with a literal slash, Backspace at
    // 3 goes to 2, is carried on to 1, and then deletes the "2". At the start of a wrapped row the
    // request outlives this editor, and the row above carries it out.
    KeyAction backspace(KeyAction action) {
        if (protected_ || right_entry_ || (line_.cursor == 0 && !(wraps_words_ && has_previous_text_row())))
            return action;
        edit_state.pending_edit_delete = PendingDelete::character;
        return move_left({Action::left, action.flags});
    }

    KeyAction move_left(KeyAction action) {
        if (line_.cursor > 0) {
            --line_.cursor;
            moving_left_ = true;
            return action;
        }
        // An arrow does not go beyond the group's first input field. Where it may leave, a key is
        // queued for the input that follows.
        if (arrows_leave_field() && !is_end_of_group(first_input_field_of_group)) {
            events.pending_key = key::acts_as_end;
            return action.with(key_flag::leave);
        }
        return wraps_words_ && has_previous_text_row() ? action.with(key_flag::leave) : action;
    }

    KeyAction move_right(KeyAction action) {
        if (step_right() || view_.justified()) return action;
        const bool leaves = (arrows_leave_field() && !is_end_of_group(last_tab_field_of_group)) ||
                            (wraps_words_ && has_next_text_row());
        return leaves ? action.with(key_flag::leave) : action;
    }

    // False at the end.
    bool step_right() {
        // An aligned text lets the cursor go just behind its last character, other fields only to
        // the last position. At that limit the cursor returns to where it stood when the last key
        // was read; an empty text gives -1, which `set_cursor` makes 0.
        if (line_.cursor < (view_.justified() ? text_end() : positions_ - 1)) {
            ++line_.cursor;
            return true;
        }
        set_cursor(view_.justified() ? std::min(cursor_before_, text_end() - 1) : cursor_before_);
        return false;
    }

    // Answers whether typing may still replace the whole text.
    bool follow_click() {
        if (!mouse_in_field()) return false;
        // The click that entered an aligned or empty field leaves the cursor where `start` put it,
        // and typing may still replace the text.
        if (entered_by_click_ && (view_.justified() || text_end() == 0)) return true;
        set_cursor(std::min(view_.position_under_mouse(), positions_ - 1));
        return !view_.justified() && line_.cursor == 0;
    }

    void ask_to_delete(PendingDelete what) const {
        if (!protected_ && !on_spare_position()) edit_state.pending_edit_delete = what;
    }

    // Put off until now, so that Backspace has first passed over any literals.
    bool carry_out_delete() {
        // The request is cleared before the tests, so one that is refused does not return at the
        // next key. Behind the last character there is nothing to delete, except in right entry.
        const PendingDelete what = std::exchange(edit_state.pending_edit_delete, PendingDelete::none);
        if (what == PendingDelete::none || protected_ || (line_.cursor >= line_.length && !right_entry_)) return false;

        if (right_entry_ && what == PendingDelete::character) right_entry_->delete_character();
        else if (right_entry_) right_entry_->erase_rest();
        else if (what == PendingDelete::character)
            delete_in_edit_text(line_.characters(), line_.literals, line_.cursor);
        else erase_rest_of_edit_text(line_.characters(), line_.literals, line_.cursor);
        set_cursor(line_.cursor);

        if (wraps_words_) {
            // The order matters: words are pulled up within the stored rows, so the edited row
            // must be stored first, and the editor then needs the row as it has become.
            store_field_input(edit_.text);
            pull_words_up();
            reload_row();
        }
        show_change();
        return true;
    }

    // Typing.

    Exit type(char character) {
        if (protected_ || on_literal() || on_spare_position()) return {};
        typed_now_ = true;
        // Remembered before the cursor steps back, since right entry needs to know that the
        // character came in at the end.
        const bool at_end = line_.cursor >= positions_;
        if (at_end && right_entry_ && right_entry_->has_room_at_end()) --line_.cursor;
        // Behind the last position a character is accepted only if it is to replace an aligned
        // text, since blanking then takes the cursor back to the start.
        if (line_.cursor >= positions_ && !(view_.justified() && blank_first_)) return {};
        if (!check_keystroke_message(character, line_.cursor)) return {};

        // Typing behind a row's closing paragraph mark makes the mark a blank, so that it does not
        // stay in the middle of the text.
        if (wraps_words_ && text_end() <= line_.cursor && line_.at(text_end() - 1) == paragraph_mark)
            line_.put(text_end() - 1, ' ');
        // Enter is dealt with before the blanking, so ending a paragraph never wipes the row.
        if (character == key::enter) return end_paragraph();
        if (std::exchange(blank_first_, false)) blank_text_for(character);
        else if (const Exit exit = at_end ? Exit{} : make_room_for(character)) return exit;

        if (right_entry_) right_entry_->type(in_field_case(character), at_end);
        else line_.put(line_.cursor, in_field_case(character));
        set_cursor(line_.cursor + 1);
        show_change();
        // With a spare position the cursor cannot reach this limit: 5 characters give 6 positions,
        // and `set_cursor` stops at 5. Such a field stays open after its last character, unless
        // its decimals are complete.
        return skips_when_full() && (line_.cursor >= positions_ || all_decimals_typed()) ? skip_on() : Exit{};
    }

    // A number that is begun with its decimal point keeps its whole part.
    void blank_text_for(char character) {
        const bool to_point = is_numeric() && character == decimal_point_char() &&
                              !has_decimal_option(decimal_option::typed_point_not_matched);
        // With "12.50" a typed point only moves the cursor to 2, where the point is then typed
        // over itself. Any other character, or a text without a point, blanks everything.
        if (const size_t point = line_.view().find(character); to_point && point != std::string_view::npos) {
            line_.cursor = static_cast<int>(point);
            return;
        }
        std::ranges::fill(line_.characters(), ' ');
        if (view_.justified()) line_.cursor = 0;
    }

    Exit make_room_for(char character) {
        if (current.field[field_def::type] == FieldType::date) is_four_digit_year_at(line_.characters(), line_.cursor);
        // Typing over needs no room, and decimals in right entry keep their places.
        if (!types_in_insert_mode() || (right_entry_ && right_entry_->on_decimal_position())) return {};
        if (wraps_words_) {
            // The row is wrapped before the insertion. In a row of 20 with 4 characters carried
            // down, the carried part began at 16, so a cursor at 18 belongs at 2 in the next row.
            const int first_carried = line_.length - std::max(wrap_row().shift, 0);
            if (line_.cursor >= first_carried) return follow_carried_word(character, line_.cursor - first_carried);
        }
        insert_blank_in_edit_text(line_.characters(), line_.literals, line_.cursor);
        return {};
    }

    bool all_decimals_typed() const {
        if (!is_numeric() || !has_decimal_option(decimal_option::move_on_after_decimals)) return false;
        const size_t point = line_.view().find(decimal_point_char());
        const ExpandedFormat format = expand_format(current.field[field_def::fmt]);
        // In "12.34" the point is at 2 and the cursor behind the last decimal at 5, a distance of
        // 3. A format of length 5 with its point position at 2 gives 3 as well, so the number is
        // complete.
        return point != std::string_view::npos &&
               line_.cursor - static_cast<int>(point) == format.length() - format.point_position;
    }

    Exit skip_on() {
        if (wraps_words_) {
            const int shift = wrap_row().shift;
            // A shift of 4 puts the cursor at 4, behind the word carried to the next row. A
            // negative shift keeps the input in this row, one position back.
            set_cursor(shift < 0 ? line_.cursor - 1 : shift);
            if (shift < 0) return {};
        }
        return try_to_leave(auto_skip);
    }

    // Word wrap, which works on the program's data.

    WrapResult wrap_row() {
        store_field_input(edit_.text);
        const WrapResult result = wrap_text_rows();
        reload_row();
        return result;
    }

    KeyAction follow_carried_word(char character, int position) {
        // The character has not been entered yet, so it is queued to be typed in the next row. The
        // cast keeps characters above 127 from turning negative.
        events.pending_key = static_cast<uint8_t>(character);
        line_.cursor = position;
        edit_.changed = true;
        return auto_skip;
    }

    // If the row cannot be split, the key does nothing. Otherwise the exit skips the check of
    // `try_to_leave`, and the cursor is set to 0 for the start of the next row.
    Exit end_paragraph() {
        store_field_input(edit_.text);
        if (!split_text_row(line_.cursor)) return {};
        reload_row();
        line_.put(line_.cursor, paragraph_mark);
        show_change();
        line_.cursor = 0;
        return auto_skip;
    }

    void reload_row() { edit_.assign(field_edit_buffer(ValueAge::just_stored)); }

    void show_change() {
        edit_.changed = true;
        view_.draw();
    }

    // The length itself is allowed, as the place behind the last character: in a row of 5,
    // position 7 becomes 5.
    void set_cursor(int position) { line_.cursor = std::clamp(position, 0, line_.length); }
    int text_end() const { return trimmed_length(line_.view()); }
    bool aligned_by_painter() const { return view_.justified() && !is_picture_positioned(); }
    // The spare position only holds the cursor; typing and deleting are refused there.
    bool on_spare_position() const { return positions_ > line_.length && line_.cursor == line_.length; }

    const ChangeReporting reports_changes_;
    ActiveEdit edit_;
    // Members are built in the order of their declaration: the line needs the edit's text, the
    // positions need the line's length, and the view needs both. Reordering them would use values
    // that are not set yet.
    EditLine line_{edit_.text, std::clamp(field_display_length(), 0, edit_capacity), field_literals()};
    const int positions_ = line_.length + (has_spare_position() ? 1 : 0); // that the cursor moves over
    CustomFieldView view_{edit_, line_.length, positions_ > line_.length};
    std::optional<RightEntry> right_entry_;

    const bool protected_ = is_protected() || is_multiline_text();
    const bool wraps_words_ = repeat_of(current.field)[repeat_def::tab_sw] == RepeatTabbing::word_wrap;
    // Read when the editor is built, and dropped after the first key.
    bool entered_by_click_ = events.clicked_field_id != 0;
    bool starts_blank_first_ = false;
    bool blank_first_ = false; // the next character replaces the whole text

    // Since the last key was read.
    int cursor_before_ = 0;
    int skipped_ = 0;
    bool typed_now_ = false;
    bool moving_left_ = false;
};

} // namespace

KeyAction edit_entry_field() { return CustomEditor{}.run(); }

} // namespace wyn
