// Properties of a field that the configuration may override.
#pragma once

#include "core/panels/panel.h"
#include "wyn/records/field_def.h"

#include <string>

namespace wyn {

// The format in which a date field is shown: its own, or as much of the configured one as the field has room for.
std::string display_date_format(const Field& field);

// The field's CASE letter, else that of "?CAS".
LetterCase default_case_of_field(const Field& field);

} // namespace wyn
