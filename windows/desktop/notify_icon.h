// The program's icon in the taskbar's notification area. Its clicks come back as a key.
#pragma once

#include <windows.h>

#include <string_view>

namespace wyn {

inline constexpr UINT notify_icon_message = WM_USER + 1;

// Adds the icon or changes its tip. A tip that begins with a zero byte removes it.
void set_notify_icon(std::string_view tip);
void on_notify_icon_message(HWND window, LPARAM mouse_message);

} // namespace wyn
