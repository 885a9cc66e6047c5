// From a value to the text that the user sees.
#pragma once

#include "fields/format/picture.h"

#include <span>

namespace wyn {

// Answers display_text_size characters. A separate sign byte that is not '-' is made '+' in the value itself.
std::string format_for_display(std::span<char> value, ValueForm form, const FormatRules& rules);

} // namespace wyn
