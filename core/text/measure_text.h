// Where the characters of a blank-padded text lie.
#pragma once

#include <string_view>

namespace wyn {

struct TextExtent {
    int leading = 0; // blanks in front
    int length = 0;  // from the first to the last character that is not a blank
};

// Trailing NULs count as blanks.
constexpr TextExtent measure_trimmed_text(std::string_view text) {
    const size_t last = text.find_last_not_of(std::string_view{" \0", 2});
    if (last == std::string_view::npos) return {};
    const size_t first = text.find_first_not_of(' ');
    return {static_cast<int>(first), static_cast<int>(last + 1 - first)};
}

// Without the blanks and control characters at its end.
constexpr std::string_view printable_extent(std::string_view text) {
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') text.remove_suffix(1);
    return text;
}

} // namespace wyn
