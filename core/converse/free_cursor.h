// Input on a panel without a field for the cursor, which then moves freely over the cells.
#pragma once

#include "fields/keys/key_action.h"

namespace wyn {

// Runs until a key returns to the program or asks for a field.
KeyAction input_with_free_cursor();

} // namespace wyn
