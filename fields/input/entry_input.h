// The input of entry controls and combo boxes, which do the editing themselves.
#pragma once

#include "fields/editing/edit_state.h"
#include "fields/keys/key_action.h"

namespace wyn {

KeyAction input_entry_field();

// Takes the current control's text into the edit, and answers whether the user has changed it since the last time.
// A multi-line text has no checks to pass, and goes on into the field's value at once.
bool read_back_edit(FieldEdit& edit);

} // namespace wyn
