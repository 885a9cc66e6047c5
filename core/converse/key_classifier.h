// What the key just read means on the current panel.
#pragma once

#include "core/converse/control_keys.h"

namespace wyn {

// The next key or event. The menu option for the help contents is served here and never answered.
int wait_next_key();

// Classifies the converse record's KEY, which it may rewrite: synonyms, the default button, mnemonics, accelerators.
KeyAction classify_key();

// Waits for a key, stores it in the converse record and classifies it.
KeyAction read_key_action();

// Whether CAPTURE-SW has given the mouse to the current window, which then has no field input.
bool window_has_capture();

} // namespace wyn
