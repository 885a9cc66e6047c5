// The library's own text editor, for the fields that it draws itself.
#pragma once

#include "fields/keys/key_action.h"

namespace wyn {

// The input of the current custom field.
KeyAction edit_entry_field();

} // namespace wyn
