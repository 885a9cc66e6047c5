// Where the cursor goes when it does not follow the tab order.
#pragma once

#include "windows/input_hooks.h"

namespace wyn {

// The id of the enterable field on the nearest line below or above the panel cell; else the current field's.
int field_below(int row, int col);
int field_above(int row, int col);

// A letter or digit that names a custom field becomes a click on that field, followed by Enter.
void mnemonic_key_to_field(int& key);

// Whether the first push button or icon that returns this key is greyed.
bool is_key_of_greyed_button(int key);

} // namespace wyn
