// The dialog for the range and the list of values that a field accepts.
#pragma once

#include "wyn/key_codes.h"

namespace wyn::editor {

// Changes `session.field`, for the caller to store after Enter. Answers 0 when the field can take no values.
KeyCode edit_field_values();
// For the field that the user points at.
void edit_values_at_click();

} // namespace wyn::editor
