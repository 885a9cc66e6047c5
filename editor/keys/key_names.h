// Key codes as the editor shows them: "^" marks Ctrl, "~" Alt and "+" Shift.
#pragma once

#include "wyn/key_codes.h"

#include <string>
#include <string_view>

namespace wyn::editor {

// "336 DN", "65 A", "500"
std::string key_code_to_text(KeyCode code);
// The number that the text begins with.
KeyCode key_text_to_code(std::string_view text);
// Three characters: the key's short name, or the digits of a code that has none.
std::string key_code_mnemonic(KeyCode code);

} // namespace wyn::editor
