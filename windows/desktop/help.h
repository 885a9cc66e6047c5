// The help viewer: HTML Help or WinHelp, on a file beside the first panel file.
#pragma once

#include "core/configuration/help_switch.h"

#include <string_view>

namespace wyn {

enum class HelpType { panel_description = 0, contents = 1, topic = 2, command = 3 };

// True when help was shown or a program started.
bool show_help(HelpType type, std::string_view text = {});
// END-SESSION's part.
void reset_help();

} // namespace wyn
