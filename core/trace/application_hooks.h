// What the base level asks of the levels above it.
#pragma once

#include "wyn/name.h"

#include <string_view>

namespace wyn {

// A warning with an OK button. When text and caption both begin with "$" it asks Yes or No instead, and Yes
// closes the application.
void error_message_box(std::string_view text, std::string_view caption);

// Closes every window, ends the session and ends the process.
[[noreturn]] void close_application();

} // namespace wyn
