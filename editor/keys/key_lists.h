// The two lists of keys in a panel's definition.
#pragma once

#include "wyn/key_codes.h"
#include "wyn/record_buffer.h"

namespace wyn::editor {

using CursorKeys = std::array<KeyCode, 25>;

// The list grows as far as the last slot that holds a key, and never shrinks.
void store_design_cursor_keys(RecordBuffer& panel, const CursorKeys& keys);
// The keys that move the cursor while the panel is edited, and no others.
void set_editing_cursor_keys(RecordBuffer& panel);

std::vector<KeyCode> control_keys_of(const RecordBuffer& panel);
// False, with nothing changed, when the definition has no room for them.
bool store_control_keys(RecordBuffer& panel, const std::vector<KeyCode>& keys);

} // namespace wyn::editor
