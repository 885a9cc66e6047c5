// Cutting text into the words and lines that the edit menu copies from and pastes into a repeat group's rows.
#pragma once

#include <string>

namespace wyn {

// The first word from the column on. A number ends at its first blank, a phrase at two blanks in a row.
std::string_view word_from_column(std::string_view text, size_t column);

// Takes one line off the text and answers it as `width` characters. With `wrap`, a line that fills the width
// and is not the last one gives back what follows its last blank.
std::string take_pasted_line(std::string_view& text, size_t width, bool wrap);

} // namespace wyn
