// Properties of a field that the configuration may override.
#pragma once

#include "core/panels/panel.h"

#include <string>

namespace wyn {

// The format in which a date field is shown: its own, or the configured one at the field's MAX-LEN.
std::string display_date_format(const Field& field);
// The field's CASE letter, else that of "?CAS"; 0 for none.
char default_case_of_field(const Field& field);

} // namespace wyn
