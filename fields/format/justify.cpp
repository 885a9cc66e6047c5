/*
 * Shifts a text inside a span of fixed size by rotating it, so blanks move from one end to the
 * other and no character is lost.
 */
#include "fields/format/justify.h"

#include <algorithm>

namespace wyn {
namespace {

bool is_not_blank(char character) { return character != ' '; }

ptrdiff_t trailing_blanks(std::span<char> text) {
    return std::find_if(text.rbegin(), text.rend(), is_not_blank) - text.rbegin();
}

} // namespace

void left_justify_text(std::span<char> text) {
    std::rotate(text.begin(), std::ranges::find_if(text, is_not_blank), text.end());
}

void right_justify_text(std::span<char> text) {
    std::rotate(text.begin(), text.end() - trailing_blanks(text), text.end());
}

void centre_text(std::span<char> text) {
    left_justify_text(text);
    // Half the blanks go to the front, rounded down: "AB   " becomes " AB  ".
    std::rotate(text.begin(), text.end() - trailing_blanks(text) / 2, text.end());
}

} // namespace wyn
