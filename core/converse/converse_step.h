// The input loop on the current panel: one field after another, until a key returns to the program.
#pragma once

#include "core/converse/initial_cursor.h"
#include "fields/keys/key_action.h"

namespace wyn {

// Needs a remembered converse record, and leaves the outcome in it. No action when no input was asked for.
KeyAction run_converse_step();

} // namespace wyn
