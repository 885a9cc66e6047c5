// Image fields that have a window of their own. They behave like buttons that the library draws.
#pragma once

#include <windows.h>

namespace wyn {

// Also that of the hint popup. Register it guarded.
LRESULT custom_field_proc(HWND window, UINT message, WPARAM w, LPARAM l);

} // namespace wyn
