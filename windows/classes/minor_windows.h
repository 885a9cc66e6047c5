// The procedures of the windows that stand inside or between panels.
#pragma once

#include <windows.h>

namespace wyn {

// A divider keeps its kind as its window's user data.
enum class DividerKind : LONG_PTR { vertical = 1, horizontal = 2 };

// A panel window that the user drags to share its parent out between two others.
LRESULT split_window_proc(HWND window, UINT message, WPARAM w, LPARAM l);
// An image field that the user drags sideways, such as the edge of a grid's column.
LRESULT splitter_field_proc(HWND window, UINT message, WPARAM w, LPARAM l);
// A windowed static.
LRESULT status_window_proc(HWND window, UINT message, WPARAM w, LPARAM l);

} // namespace wyn
