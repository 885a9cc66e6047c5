// The mouse capture that CAPTURE-SW asks for, and the scrolling of a drag beyond the window's edges.
#pragma once

#include "core/events/event_state.h"
#include "core/window_table/window_hooks.h"
#include "windows/mouse/capture_area.h"

#include <windows.h>

namespace wyn {

struct MouseCapture {
    HWND capture_hwnd = nullptr;
    CaptureArea area;
    HWND second_window = nullptr;
    CaptureArea second_area;
    HWND split_partner_window = nullptr;
    bool fixed_capture_pressed_inside = false;
    DWORD last_autoscroll_tick = 0;

    void reset() { *this = {}; }
};

inline MouseCapture capture;

// Whether a capture has been asked for and this window takes part in it.
bool is_capture_window(HWND window);
// Lets go of a drag capture until the pointer or the focus comes back.
void suspend_mouse_capture();
void resume_mouse_capture();
// Measures the area anew when the current window has the capture.
void refresh_capture_area();
CaptureZone capture_hit_zone(POINT point);

// The pointer may come back straight onto a control, which keeps its moves, and then its clicks, for itself.
void on_pointer_over_control(HWND window);
// WM_MOUSEMOVE. True when the program's own pointer was set, so that Windows must not set another.
bool track_mouse_drag(HWND window, WPARAM keys, LPARAM position);

} // namespace wyn
