// Assigning a key by pressing it.
#pragma once

#include "editor/dialogs/dialog.h"

namespace wyn::editor {

inline constexpr int key_code_digits = 3;

// Waits for a key with the cursor on a field of the current window, and writes its code over `digits`, the first
// three bytes of that field's value. Anything but a key leaves the code as it was.
void edit_key_code(int field_id, Bytes digits, int occurrence = 0);
// For the field that the dialog's last input left; the cursor goes back there, also from a button.
void edit_key_code(const Dialog& dialog, Bytes digits);

} // namespace wyn::editor
