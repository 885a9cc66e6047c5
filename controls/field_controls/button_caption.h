// Panels mark a mnemonic with "~", Windows with "&".
#pragma once

#include <string>
#include <string_view>

namespace wyn {

enum class Mnemonics { dropped, for_windows };

std::string format_button_caption(std::string_view caption, Mnemonics mnemonics);
// For Windows, and without the blank that an older caption has at each end.
std::string trim_button_caption(std::string_view caption);

} // namespace wyn
