// Closing and clearing windows.
#pragma once

#include "wyn/return_codes.h"

namespace wyn {

// CLOSE-WINDOW and CLEAR-WINDOW, on the current window.
ReturnCode close_window();
ReturnCode clear_window_panels();

// Closes the windows that it owns, the window and its toolbar parent. The active window is current afterwards.
void close_window_tree(int id);

} // namespace wyn
