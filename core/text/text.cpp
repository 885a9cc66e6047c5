/*
 * Small helpers for texts padded with blanks or ended by a NUL, and today's date. The views they
 * return point into the caller's text.
 */
#include "core/text/text.h"

#include "core/text/numbers.h"

#include <ctime>

namespace wyn {

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) text.remove_suffix(1);
    return text;
}

int trimmed_length(std::string_view text) { return static_cast<int>(trimmed(text).size()); }

// Without a NUL, find gives npos and substr keeps the whole text.
std::string_view up_to_nul(std::string_view text) { return text.substr(0, text.find('\0')); }

// Also cuts: "abc" at length 2 is "ab".
std::string padded(std::string_view text, size_t length) {
    std::string result{text};
    result.resize(length, ' ');
    return result;
}

// True for an empty text.
bool all_same_char(std::string_view text, char byte) { return text.find_first_not_of(byte) == text.npos; }

std::string date_text() {
    const std::time_t now = std::time(nullptr);
    const std::tm today = *std::localtime(&now);
    return format_number(today.tm_mon + 1, 2) + '/' + format_number(today.tm_mday, 2) + '/' +
           format_number(today.tm_year + 1900, 4);
}

} // namespace wyn
