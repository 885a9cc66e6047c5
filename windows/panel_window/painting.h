// Putting a window's panels on the screen: when the program displays them, and when Windows asks.
#pragma once

#include "core/window_table/window_hooks.h"

#include <windows.h>

namespace wyn {

// WM_PAINT. The update region is validated even when the window is no longer in the table.
void paint_panel_window(HWND window);

} // namespace wyn
