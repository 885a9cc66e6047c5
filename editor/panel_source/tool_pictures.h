// The pictures on the main window's tool buttons, side by side in one file.
#pragma once

#include "wyn/key_codes.h"

#include <string>

namespace wyn::client {

// The editor has no commands for these two; the forms front end takes them over.
inline constexpr KeyCode page_setup_tool = 600;
inline constexpr KeyCode test_print_tool = 601;

void write_tool_pictures();
// As a picture button names it.
std::string picture_of_tool(KeyCode tool);

} // namespace wyn::client
