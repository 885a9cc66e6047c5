// The keys that the current panel gives a meaning: its cursor keys, control keys and synonyms, and the key of its
// default button. control_key_flags is among the input hooks.
#pragma once

#include "windows/input_hooks.h"

#include <optional>

namespace wyn {

bool panel_lacks_control_keys();

std::optional<KeyAction> cursor_key_action(int code);

// The key that this one stands for, which may be itself.
std::optional<int> synonym_of(int code);

// The key value of the panel's default push button, which is left as the current field.
std::optional<int> default_button_key();

} // namespace wyn
