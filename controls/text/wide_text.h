// The program's texts are in the ANSI code page, or in UTF-8 when "?IBM" says so; Windows gets UTF-16.
#pragma once

#include <string>
#include <string_view>

namespace wyn {

bool program_text_is_utf8();

std::wstring to_wide(std::string_view text);
// At most `limit` bytes, and only whole characters.
std::string from_wide(std::wstring_view text, size_t limit = std::string::npos);

// Without leading blanks, and without trailing blanks and NULs.
std::wstring_view trim_blanks_wide(std::wstring_view text);

} // namespace wyn
