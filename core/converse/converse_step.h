// The input loop on the current panel: one field after another, until a key returns to the program.
#pragma once

#include "fields/keys/key_action.h"

namespace wyn {

// Needs a remembered converse record, and leaves the outcome in it. No action when no input was asked for.
KeyAction run_converse_step();

// Finds the field that the converse record names, or the first that takes input, and makes it current.
// The mode is a value of ROW-COL-SW.
void place_initial_cursor(int row_col_mode, bool first_pass);

} // namespace wyn
