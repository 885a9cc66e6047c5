// The fixed-width, blank-padded text of COBOL records.
#pragma once

#include <string>
#include <string_view>

namespace wyn {

// The length without trailing blanks and NUL bytes.
int trimmed_length(std::string_view text);
// The text up to that length.
std::string_view trimmed(std::string_view text);
// The text up to its first NUL byte.
std::string_view up_to_nul(std::string_view text);
// Cut or blank padded to the length.
std::string padded(std::string_view text, size_t length);
// True for an empty text too.
bool all_same_char(std::string_view text, char byte);

constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }
constexpr char to_upper_ascii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
constexpr char to_lower_ascii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Today's local date as MM/DD/YYYY.
std::string date_text();

} // namespace wyn
