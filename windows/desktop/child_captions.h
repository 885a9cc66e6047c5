// Windows gives child windows neither an active caption nor size limits, so the library does.
#pragma once

#include <windows.h>

namespace wyn {

// The topmost sibling loses its active caption, unless it is the window itself.
void deactivate_top_caption(HWND window);
// The same among the children of a parent, for a window that is yet to be made (null) or is one of them.
void deactivate_top_child_caption(HWND parent, HWND window = nullptr);
void bring_to_top_active(HWND window);
// Both of the above, when the click was on the window itself.
void raise_window_caption(HWND window, HWND clicked);

// Answers WM_GETMINMAXINFO. The window's user value holds its least width (low word) and height. True when
// anything was set.
bool window_min_max_info(HWND window, MINMAXINFO& limits);

} // namespace wyn
