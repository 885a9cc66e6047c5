// The ActiveX classes that are registered on this machine.
#pragma once

#include <windows.h>

namespace wyn {

// Adds a line for each: its ProgID and its server.
void fill_ocx_list(HWND list_box);

} // namespace wyn
