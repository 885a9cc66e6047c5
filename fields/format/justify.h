// Moving a text within its blanks.
#pragma once

#include <span>

namespace wyn {

void left_justify_text(std::span<char> text);
void right_justify_text(std::span<char> text);
void centre_text(std::span<char> text);

} // namespace wyn
