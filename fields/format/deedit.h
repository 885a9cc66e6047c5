// From the text that the user sees to the value behind it.
#pragma once

#include "fields/format/picture.h"

namespace wyn {

// Numbered like the input messages that report them.
enum class FormatFault { none = 0, not_numeric = 1, not_alphabetic = 5, too_many_digits = 6, invalid_date = 7 };

struct DeeditedValue {
    std::string value;                     // of the data length; empty after a fault
    FormatFault fault = FormatFault::none; // only ValueForm::checked finds faults
};

// The text counts as blank behind its end.
DeeditedValue deedit(std::string_view text, ValueForm form, const FormatRules& rules);
int data_length(ValueForm form, const FormatRules& rules);
// The PICTURE clause of the value, such as S9(07)V9(02).
std::string cobol_picture(ValueForm form, const FormatRules& rules);

} // namespace wyn
