// What the key just read means on the current panel.
#pragma once

#include "fields/keys/key_action.h"
#include "windows/input_hooks.h"

#include <optional>

namespace wyn {

// The next key or event. The menu option for the help contents is served here and never answered.
int wait_next_key();

// Classifies the converse record's KEY, which it may rewrite: synonyms, the default button, mnemonics, accelerators.
KeyAction classify_key();

// Waits for a key, stores it in the converse record and classifies it.
KeyAction read_key_action();

// The key value of the panel's default push button, which is left as the current field.
std::optional<int> default_button_key();

bool panel_lacks_control_keys();

} // namespace wyn
