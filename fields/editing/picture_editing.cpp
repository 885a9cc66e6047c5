#include "fields/editing/picture_editing.h"

#include "core/text/text.h"

#include <algorithm>
#include <utility>

namespace wyn {
namespace {

char character_at(std::string_view text, int position) {
    return position >= 0 && position < std::ssize(text) ? text[static_cast<size_t>(position)] : '\0';
}

// Hands each placeholder's character on to the next one in the direction from `first` to `last`, both included.
void pass_along(std::span<char> text, const Literals& literals, int first, int last, char incoming) {
    const int length = static_cast<int>(text.size());
    if (std::min(first, last) < 0 || std::max(first, last) >= length) return;
    const int step = first <= last ? 1 : -1;
    for (int position = first; position != last + step; position += step)
        if (literals.at(position) == 0) std::swap(text[static_cast<size_t>(position)], incoming);
}

int last_position_of(std::span<char> text) { return static_cast<int>(text.size()) - 1; }

} // namespace

Literals::Literals(std::string_view picture, bool special_format, bool date) {
    if (!special_format && !date) return;
    const std::string_view placeholders = date ? "MDYX9" : "X9A";
    for (const char character : picture)
        literals_ += placeholders.find(to_upper_ascii(character)) == std::string_view::npos ? character : '\0';
}

char Literals::at(int position) const { return character_at(literals_, position); }

int Literals::next_placeholder(int position) const {
    while (at(position) != 0) ++position;
    return position;
}

void insert_blank_in_edit_text(std::span<char> text, const Literals& literals, int position) {
    pass_along(text, literals, position, last_position_of(text), ' ');
}

void delete_in_edit_text(std::span<char> text, const Literals& literals, int position) {
    pass_along(text, literals, last_position_of(text), position, ' ');
}

void erase_rest_of_edit_text(std::span<char> text, const Literals& literals, int position) {
    for (int at = std::max(position, 0); at <= last_position_of(text); ++at)
        if (literals.at(at) == 0) text[static_cast<size_t>(at)] = ' ';
}

void shift_placeholders_left(std::span<char> text, const Literals& literals, int last_position) {
    pass_along(text, literals, last_position, 0, ' ');
}

void shift_placeholders_right(std::span<char> text, const Literals& literals, int last_position, char fill) {
    pass_along(text, literals, 0, last_position, fill);
}

int format_point_position(std::string_view picture) {
    if (const size_t point = picture.find('.'); point != std::string_view::npos) return static_cast<int>(point);
    const size_t last_digit = picture.find_last_of("9Zz$");
    return last_digit == std::string_view::npos ? trimmed_length(picture) : static_cast<int>(last_digit) + 1;
}

bool is_skipped_numeric_position(std::string_view text, std::string_view picture, int position, int decimal_position) {
    const int unused_sign = picture.starts_with('-') && !text.starts_with('-') ? 1 : 0;
    const bool has_room = position == decimal_position && character_at(picture, position + unused_sign) != '.';
    return !has_room && !is_digit(character_at(text, position));
}

} // namespace wyn
