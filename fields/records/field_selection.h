// Making a field of the current panel current. To walk them all, use `current.panel.fields()`.
#pragma once

#include "core/panels/current.h"

namespace wyn {

// False, with the current field unchanged, when no field has the id.
bool select_field(int id);

} // namespace wyn
