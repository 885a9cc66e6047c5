// Properties of a field that the configuration may override.
#pragma once

#include "core/panels/panel.h"

namespace wyn {

// The field's CASE letter, else that of "?CAS"; 0 for none.
char default_case_of_field(const Field& field);

} // namespace wyn
