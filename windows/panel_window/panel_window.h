// The procedure of panel windows. It never runs the converse: it leaves events for the wait for input.
#pragma once

#include <windows.h>

namespace wyn {

LRESULT panel_window_proc(HWND window, UINT message, WPARAM w, LPARAM l);

// The wParam of a WM_USER message to a panel window. Hosted controls and programs post these too.
enum class UserRequest : WPARAM {
    show_caret = 0,
    time_out = 1,      // lParam: the event's detail
    control_event = 2, // lParam: the control's id and the event's index
    command = 3,       // lParam: the id
    key = 4,           // lParam: the key
    control_event_2 = 5,
};

inline void post_user_request(HWND window, UserRequest request, LPARAM l = 0) {
    PostMessageA(window, WM_USER, static_cast<WPARAM>(request), l);
}

} // namespace wyn
