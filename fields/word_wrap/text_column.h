// Word wrap over a column of fixed-width, blank-padded lines. Text that is pushed off the last line is dropped.
#pragma once

#include "wyn/bytes.h"

namespace wyn {

// Ends a paragraph: words are never carried across it.
inline constexpr char paragraph_mark = '\xB6';

// The line being edited and those below it, all of one width.
using TextLines = std::span<const Bytes>;

struct WrapResult {
    bool wrapped = false;
    int shift = 0; // where the cursor goes on in the next line; -1: there is no next line
};

// Carries the last word of a full first line to the next, and so on down.
WrapResult wrap_lines(TextLines lines);
// Moves the first line's text from the cursor on to a new second line; false when there is only one line.
bool split_line(TextLines lines, size_t cursor);
// Fills the first line with words from the next, and so on down.
void refill_lines(TextLines lines);

} // namespace wyn
