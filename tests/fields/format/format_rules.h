// Fields as the picture tests need them.
#pragma once

#include "fields/format/deedit.h"
#include "fields/format/display_format.h"

namespace wyn::test {

// With the display length that the picture asks for.
inline FormatRules rules_for(std::string_view format, ValueType type) {
    FormatRules rules;
    rules.format = format;
    rules.type = type;
    rules.display_length = expand_format(format, rules).length();
    return rules;
}

inline FormatRules number(std::string_view format) { return rules_for(format, ValueType::numeric); }

// Takes a copy because formatting may rewrite the value, and cuts the fixed-size result to the
// display length.
inline std::string shown(std::string value, const FormatRules& rules, ValueForm form = ValueForm::program) {
    return format_for_display(value, form, rules).substr(0, rules.display_length);
}

inline std::string stored(std::string_view text, const FormatRules& rules) {
    return deedit(text, ValueForm::program, rules).value;
}

// Needs the checked form: stored() yields a value even for too many digits, whereas a value
// reported with a fault is empty.
inline FormatFault fault_in(std::string_view text, const FormatRules& rules) {
    return deedit(text, ValueForm::checked, rules).fault;
}

} // namespace wyn::test
