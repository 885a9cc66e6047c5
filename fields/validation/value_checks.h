// The tests that a typed character and a de-edited value must pass. Nothing here knows of a current field.
#pragma once

#include "fields/format/deedit.h"

namespace wyn {

// None, not_numeric or not_alphabetic.
FormatFault check_keystroke(char character, int position, const FormatRules& rules);

bool has_embedded_blanks(std::string_view text);

enum class RangeVerdict { no_range, inside, outside };
// The value and both limits are in the work form. Signed numbers compare by value, dates by their days, and all
// else byte by byte.
RangeVerdict check_range(std::string_view value, std::string_view range, const FormatRules& rules);

bool is_discrete_value(std::string_view value, std::string_view discrete_values);

} // namespace wyn
