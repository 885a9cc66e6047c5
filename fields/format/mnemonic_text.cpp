/*
 * Takes the first "~" out of a text and tells where its letter then stands. A "~" behind a
 * double-byte lead is skipped as part of that character.
 */
#include "fields/format/mnemonic_text.h"

#include "core/configuration/configuration.h"

#include <cstdint>

namespace wyn {

bool is_double_byte_lead(std::string_view text, int position) {
    static const bool double_byte = config_switch("?DBY");
    return double_byte && position > 0 && static_cast<size_t>(position) <= text.size() &&
           static_cast<uint8_t>(text[position - 1]) >= 0x80;
}

MnemonicText strip_mnemonic_marker(std::string_view text) {
    MnemonicText stripped{std::string{text}};
    for (int at = 0; at < std::ssize(text); ++at) {
        if (text[at] != '~' || is_double_byte_lead(text, at)) continue;
        stripped.text.erase(at, 1);
        // "E~xit" has its marker at index 1, which gives "Exit" and position 2.
        stripped.position = at + 1;
        break;
    }
    return stripped;
}

} // namespace wyn
