// Assigning a key by pressing it.
#pragma once

#include "wyn/bytes.h"

namespace wyn::editor {

// Waits for a key with the cursor on a field of the current window, and writes its code over `digits`, the first
// three bytes of that field's value. Anything but a key leaves the code as it was.
void edit_key_code(int field_id, Bytes digits, int occurrence = 0);

} // namespace wyn::editor
