// Input on a panel without a field for the cursor, which then moves freely over the cells.
#pragma once

#include "fields/keys/key_action.h"

namespace wyn {

// Takes one key, moves the cursor over the cells by it and hands back what it asks for.
KeyAction input_with_free_cursor();

} // namespace wyn
