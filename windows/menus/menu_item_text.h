// From the text of a menu option to the text of its Windows item.
#pragma once

#include <string>

namespace wyn {

// "~" marks the mnemonic. With an accelerator, a second blank or a blank behind dots sets the key's name apart.
std::string menu_item_text(std::string_view option_text, bool has_accelerator);

} // namespace wyn
