// The input of one field: from the moment the cursor enters it until a key ends it.
#pragma once

#include "core/converse_record/converse_record.h"
#include "fields/keys/key_action.h"
#include "wyn/key_codes.h"
#include "wyn/records/converse_data.h"

namespace wyn {

// The key that the wait answered last.
inline KeyCode last_key() { return converse_record[converse_data::key]; }

// Runs the input routine of the current field's kind.
KeyAction input_current_field();

// Tells the program of a change, and adds program_exit to the action for a field whose exits the program controls.
KeyAction finish_field_exit(KeyAction action, bool changed);

// Forgets all that the field input keeps between calls. The message texts, once read, stay for the process.
void reset_field_input();

} // namespace wyn
