// Changing the texts and lists of a definition, within what the library can store.
#pragma once

#include "wyn/record_buffer.h"

namespace wyn::editor {

// The most that the variable part of a definition may hold.
inline constexpr size_t field_var_capacity = 11'000;
inline constexpr size_t panel_var_capacity = 2'500;

// These give the item a new text. False, with nothing changed, when it would outgrow the definition.
bool resize_field_var_item(RecordBuffer& field, VarItem item, std::string_view text);
bool resize_panel_var_item(RecordBuffer& panel, VarItem item, std::string_view text);

// The capital of the character behind the first "~"; 0 when there is none.
char find_mnemonic(std::string_view caption);

} // namespace wyn::editor
