#include "fields/records/configured_defaults.h"

#include "core/configuration/help_switch.h"
#include "core/configuration/options.h"

namespace wyn {

std::string display_date_format(const Field& field) {
    const std::optional<std::string>& configured = configured_date_format();
    if (!configured) return std::string{field[field_def::fmt]};
    constexpr size_t with_century = 10;
    const size_t length = as_size(field[field_def::max_len]);
    return std::string{slice(*configured, length < with_century && configured->starts_with('Y') ? 2 : 0, length)};
}

LetterCase default_case_of_field(const Field& field) {
    const LetterCase own = field[field_def::letter_case];
    if (own != LetterCase::unset || help_switch.now != HelpSwitch::off) return own;
    const bool choice_only =
        field[field_def::ctrl_type] == ControlKind::combo_box && field[field_def::output] == Protection::protect;
    return choice_only ? LetterCase::unset : LetterCase{configured_case()};
}

} // namespace wyn
