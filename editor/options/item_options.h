// The dialogs for the options of the current item, which lies fetched in its buffer in `session`.
#pragma once

#include "wyn/key_codes.h"

namespace wyn::editor {

namespace item_dialog {
inline constexpr int display = 61, input = 62, program_data = 63, values = 64, support = 65;
} // namespace item_dialog

// `command` is one of the menu ids above.
void run_field_option_dialog(int command);

// These store the item themselves, and answer the key that closed the dialog: Escape, Enter, or the key below,
// with which the user asks to move or size the item next.
KeyCode edit_group_options();
KeyCode edit_repeat_options();
inline constexpr KeyCode place_group_key = key::f3;
inline constexpr KeyCode place_repeat_key = key::f2;

} // namespace wyn::editor
