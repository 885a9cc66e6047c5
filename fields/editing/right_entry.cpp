/*
 * Applies keystrokes to a line that belongs to the caller. For a number, each change goes through
 * reformat(), which reads the line back into a value, writes it out anew and renews
 * decimal_position_; positions taken before that no longer fit the text, so the cursor is
 * corrected afterwards. Dates and special formats are not formatted again: their characters shift
 * between the literals, and left_limit_ remembers the places freed on the left. Until
 * start_in_number() or reformat() has run, decimal_position_ is no_position.
 */
#include "fields/editing/right_entry.h"

#include "core/text/measure_text.h"
#include "fields/format/deedit.h"
#include "fields/format/display_format.h"
#include "fields/format/justify.h"
#include "wyn/bytes.h"

namespace wyn {

RightEntry::RightEntry(EditLine& line, FormatRules rules)
    : line_{line}, rules_{std::move(rules)}, format_{expand_format(field_format_source(rules_), rules_)} {
    // With the flag on, format_for_display() would turn a zero into blanks, and the line would
    // lose the point that digits are entered at.
    rules_.blank_when_zero = false;
}

void RightEntry::start_in_number() {
    const bool has_fraction = format_point_position(format_.picture) < line_.length;
    align_left();
    line_.cursor = has_fraction ? decimal_position_ : measure_trimmed_text(line_.view()).length;
    if (!line_.view().starts_with('0')) line_.cursor = line_.view().starts_with("-0") ? 1 : 0;
}

bool RightEntry::skips_cursor_position() const {
    return is_number() && is_skipped_numeric_position(line_.view(), format_.picture, line_.cursor, decimal_position_);
}

void RightEntry::type(char character, bool at_end) {
    make_room_at_end(at_end);
    if (is_number()) type_into_number(character);
    else line_.put(line_.cursor, character);
}

void RightEntry::make_room_at_end(bool at_end) {
    if (line_.cursor < left_limit_ - 1) left_limit_ = 0;
    if (left_limit_ == 0 || !at_end) return;
    shift_placeholders_left(line_.characters(), line_.literals, line_.cursor);
    // Literals are stepped over: in "99/99" a limit of 3 goes to 1, not to the slash at 2.
    do --left_limit_;
    while (left_limit_ > 0 && line_.literals.at(left_limit_) != 0);
}

void RightEntry::type_into_number(char character) {
    int& cursor = line_.cursor;
    const bool starts_fraction = is_point(character) && decimal_position_ != no_position;
    const bool grows = cursor == decimal_position_ && !starts_fraction;
    if (starts_fraction) {
        line_.put(cursor, rules_.conventions.decimal_point);
        // The blanks take out the digits between the cursor and the old point. A point typed at 2
        // in "1234.56" gives "12.  56", which is read as 12.56.
        for (int position = cursor + 1; position <= decimal_position_; ++position) line_.put(position, ' ');
    } else if (!apply_sign_key(character)) {
        if (grows && line_.at(cursor) != ' ') insert_blank_in_edit_text(line_.characters(), line_.literals, cursor);
        line_.put(cursor, character);
    }
    reformat();

    const int first_digit = line_.view().starts_with('-') ? 1 : 0;
    if (grows) cursor = decimal_position_ - 1;
    else if (is_point(character))
        cursor = decimal_position_ - (decimal_position_ == measure_trimmed_text(line_.view()).length ? 1 : 0);
    else if (character == '0' && cursor <= first_digit && line_.at(cursor) != '0') --cursor;
}

// The cursor is left one in front of where it belongs once the sign has come or gone.
bool RightEntry::apply_sign_key(char character) {
    if (character != '-' && character != '+') return false;
    const bool negative = line_.view().starts_with('-');
    if (character == '-' && !negative && format_.is_signed()) {
        line_.put(line_.length - 1, '-');
    } else if (character == '+' && negative) {
        line_.put(0, ' ');
        line_.cursor -= 2;
    } else {
        --line_.cursor;
    }
    return true;
}

void RightEntry::delete_character() {
    if (is_positioned()) return delete_between_literals();

    const int length_before = measure_trimmed_text(line_.view()).length;
    delete_in_edit_text(line_.characters(), line_.literals, line_.cursor - (line_.cursor == decimal_position_ ? 1 : 0));
    reformat();
    const int lost = length_before - measure_trimmed_text(line_.view()).length;
    // Keeps the distance to the end of the text: when "1,234.00" becomes "124.00", two characters
    // are lost and a cursor at 3 goes to 1.
    if (lost < line_.cursor) line_.cursor -= lost;
}

void RightEntry::delete_between_literals() {
    const int position = std::min(line_.cursor, line_.length - 1);
    const char fill = rules_.type == ValueType::date ? '0' : ' ';
    if (left_limit_ < position) shift_placeholders_right(line_.characters(), line_.literals, position, fill);
    else if (line_.literals.at(position) == 0) line_.put(position, fill);
    left_limit_ = std::min(line_.literals.next_placeholder(left_limit_ + 1), line_.length);
    line_.cursor = std::max(line_.cursor, left_limit_);
}

void RightEntry::erase_rest() {
    erase_rest_of_edit_text(line_.characters(), line_.literals, line_.cursor);
    if (!is_positioned()) reformat();
}

// By way of the value, but not of the program's data: that is written only once the exit checks have passed.
void RightEntry::reformat() {
    // The program form of such a value counts as formatted already and would be shown without
    // editing.
    const ValueForm form = rules_.program_keeps_formatted ? ValueForm::work : ValueForm::program;
    std::string value = deedit(line_.view(), form, rules_).value;
    copy_padded(as_writable_bytes(line_.text), format_for_display(value, form, rules_));
    align_left();
}

void RightEntry::align_left() {
    // Must be worked out before the text is shifted: with the point at 3 in the picture and two
    // leading blanks, it comes to 1.
    decimal_position_ = format_point_position(format_.picture) - measure_trimmed_text(line_.view()).leading;
    left_justify_text(line_.characters());
}

} // namespace wyn
