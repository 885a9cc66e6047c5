// A panel's message line: in the window's status bar, with its parts and live indicators, or painted on the
// bottom line of the client area.
#pragma once

#include <windows.h>

#include <string_view>

namespace wyn {

inline constexpr int status_bar_control_id = 16000;
inline constexpr UINT_PTR status_timer_id = 2;

// Shows the text for the current window and panel. `draw_line` rules off a bottom line.
void set_status_text(bool draw_line, std::string_view text);

// The window that carries the indicators' timer; null when there is none.
HWND status_timer_window();
void update_status_indicators();
// Kills the timer: its window is being destroyed, or the session ends.
void stop_status_indicators();

} // namespace wyn
