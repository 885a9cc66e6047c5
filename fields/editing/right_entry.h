// Entry from the right. A number grows in front of its decimal point and is formatted anew after every key; a date
// or special format makes room at its end by moving left. The line stays left-aligned, and the painter aligns it.
#pragma once

#include "fields/editing/edit_line.h"

namespace wyn {

class RightEntry {
public:
    RightEntry(EditLine& line, FormatRules rules);

    // Takes the formatted number in the line, and puts the cursor on its point if it is zero, else on its first digit.
    void start_in_number();

    bool skips_cursor_position() const;
    // Where a digit goes in before the point, whatever the typing mode.
    bool on_decimal_position() const { return line_.cursor == decimal_position_; }

    // Whether a character typed behind the end can be taken, as deleting has made room on the left.
    bool has_room_at_end() const { return left_limit_ > 0; }
    // The cursor stays on the character typed, or in front of where the next one is to go.
    void type(char character, bool at_end);

    void delete_character();
    void erase_rest();

private:
    bool is_number() const { return rules_.type == ValueType::numeric; }
    bool is_positioned() const { return rules_.special_format || rules_.type == ValueType::date; }
    bool is_point(char character) const { return character == '.' || character == rules_.conventions.decimal_point; }

    void make_room_at_end(bool at_end);
    void type_into_number(char character);
    bool apply_sign_key(char character);
    void delete_between_literals();
    void reformat();
    void align_left();

    EditLine& line_;
    FormatRules rules_;
    ExpandedFormat format_;
    int decimal_position_ = no_position;
    int left_limit_ = 0; // the first position that holds a character, once deleting has freed those before it
};

} // namespace wyn
