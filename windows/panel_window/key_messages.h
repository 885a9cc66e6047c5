// The keyboard messages that reach a panel window, turned into the pending key.
#pragma once

#include <windows.h>

namespace wyn {

void on_key_down(WPARAM virtual_key, LPARAM flags);
void on_character(WPARAM character, LPARAM flags);
// WM_SYSKEYDOWN, WM_SYSKEYUP, WM_SYSCHAR and WM_SYSCOMMAND. True when Windows is not to act on it.
bool on_system_message(HWND window, UINT message, WPARAM w, LPARAM l);
// WM_MENUCHAR: whether Alt with this character means something to the panel, so that the menu is to close.
bool panel_takes_menu_character(char character);
void handle_help_request(HWND window, const HELPINFO& request);

} // namespace wyn
