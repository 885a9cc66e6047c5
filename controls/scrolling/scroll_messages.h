// WM_VSCROLL and WM_HSCROLL of panel windows: their own bars, scroll-bar fields, the bars of repeat
// groups, spin buttons and the mouse wheel.
#pragma once

#include "controls/scrolling/scroll_bars.h"

#include <windows.h>

namespace wyn {

// `control` is null for the window's own bars; `direction` is vertical or horizontal.
void handle_scroll_message(HWND window, WPARAM request, HWND control, ScrollBar direction);

} // namespace wyn
