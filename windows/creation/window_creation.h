// Turning an entry of the window table into a Windows window.
#pragma once

#include "core/window_table/window_hooks.h"

#include <windows.h>

namespace wyn {

enum class OwnerSearch {
    for_new_window, // the OWNR-ID window, else the best of the windows behind the current one
    any_window,     // the first of the table that has a Windows window
    owner_or_later, // the OWNR-ID window, else the next one behind the current one
};
// Null when there is none. The selection is not changed.
HWND find_owner_window(OwnerSearch search);

// A pop-up menu, or a menu bar that is set on the current window.
HMENU create_window_menu(HWND owner);

// Null, and 0, for a window without one.
HWND status_bar_of(HWND window);
int status_bar_height(HWND window);
// After the window has changed its size.
void place_status_bar(HWND window);

// What is added to the style of owned windows and their entry controls: WS_CLIPSIBLINGS, or nothing once
// a program has handled tab pages itself.
DWORD control_clip_style();
void stop_clipping_siblings();

} // namespace wyn
