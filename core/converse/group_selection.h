// Conversing inside a group: moving among its members and keeping its one choice.
#pragma once

#include "fields/keys/key_action.h"

#include <optional>

namespace wyn {

// Runs the input for as long as the cursor stays among the current group's members of one occurrence.
KeyAction handle_group_selection();

// When the key is the mnemonic of a member of the current group that takes input: makes that member the clicked
// field, posts the select key and answers the action that leaves the current field.
std::optional<KeyAction> group_mnemonic_field(int key);

} // namespace wyn
