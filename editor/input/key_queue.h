// Keys that the editor presses for the user.
#pragma once

#include "wyn/key_codes.h"

#include <initializer_list>

namespace wyn::editor {

// The next inputs answer these, in place of any that were waiting.
void queue_keys(std::initializer_list<KeyCode> keys);

} // namespace wyn::editor
