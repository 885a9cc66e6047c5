// Upper and lower case by the rules of the user's language.
#pragma once

#include <span>

namespace wyn {

void upper_case_text(std::span<char> text);
void lower_case_text(std::span<char> text);
// The first character that is not a blank.
void capitalize_first(std::span<char> text);

} // namespace wyn
