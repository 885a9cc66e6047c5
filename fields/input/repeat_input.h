// The converse inside a repeat group.
#pragma once

#include "fields/keys/key_action.h"

namespace wyn {

// The current field belongs to the current group. `entering`: this is the converse's first pass.
KeyAction converse_repeat_group(bool entering);

} // namespace wyn
