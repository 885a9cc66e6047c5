// Inserting and deleting in a display text whose picture may hold literals, which never move. Free text is the
// case without any.
#pragma once

#include "fields/format/picture.h"

#include <span>

namespace wyn {

// The literal characters of a picture, by position. Only dates and special formats have any.
class Literals {
public:
    Literals() = default;
    Literals(std::string_view picture, bool special_format, bool date);

    // 0 at a placeholder, and outside the picture.
    char at(int position) const;
    // The first placeholder at or behind the position.
    int next_placeholder(int position) const;

private:
    std::string literals_;
};

// The last character drops.
void insert_blank_in_edit_text(std::span<char> text, const Literals& literals, int position);
// The characters behind it close up, and a blank comes in at the end.
void delete_in_edit_text(std::span<char> text, const Literals& literals, int position);
void erase_rest_of_edit_text(std::span<char> text, const Literals& literals, int position);

// For entry from the right. The first makes room at the last position; the second deletes there, so that the
// characters in front close up and the fill comes in at the start.
void shift_placeholders_left(std::span<char> text, const Literals& literals, int last_position);
void shift_placeholders_right(std::span<char> text, const Literals& literals, int last_position, char fill);

// Where the whole number ends in an expanded numeric picture: at its point, or behind its last digit.
int format_point_position(std::string_view picture);

// Whether the cursor passes over a position of a left-aligned number that is being entered from the right. It
// rests on digits, and on the decimal position for as long as the whole number has room to grow.
bool is_skipped_numeric_position(std::string_view text, std::string_view picture, int position, int decimal_position);

} // namespace wyn
