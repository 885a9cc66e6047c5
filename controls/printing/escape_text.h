// The bytes that a printer-escape text stands for.
#pragma once

#include <string>
#include <string_view>

namespace wyn {

inline constexpr size_t max_escape_bytes = 3006;

// A backslash and two hexadecimal digits, the first not in upper case, are one byte; a backslash and any other
// character are that character. A code that the text's end cuts short is dropped.
std::string decode_escape_text(std::string_view text);

} // namespace wyn
