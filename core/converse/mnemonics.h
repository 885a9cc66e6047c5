// Keys that name a field or button: Alt with its letter, the letter alone, or the key that a button returns.
#pragma once

#include "windows/input_hooks.h"

#include <optional>

namespace wyn {

// A letter or digit that names a custom field becomes a click on that field, followed by Enter.
void mnemonic_key_to_field(int& code);

// Whether the first push button or icon that returns this key is greyed.
bool is_key_of_greyed_button(int code);

// A letter or digit in upper case; none for any other key.
std::optional<int> mnemonic_character(int code);

} // namespace wyn
