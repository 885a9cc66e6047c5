// The "~" that marks a mnemonic letter in a text.
#pragma once

#include <string>
#include <string_view>

namespace wyn {

// With "?DBY": the byte in front of the position begins a double-byte character.
bool is_double_byte_lead(std::string_view text, int position);

struct MnemonicText {
    std::string text; // without the marker
    int position = 0; // from 1, of the marked letter in that text; 0 for none
};
MnemonicText strip_mnemonic_marker(std::string_view text);

} // namespace wyn
