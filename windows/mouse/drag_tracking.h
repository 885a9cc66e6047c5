// The outline that the panel editor drags over a panel, and the split line between two sibling windows:
// what the window layer tells them.
#pragma once

#include "windows/mouse/capture_area.h"
#include "windows/mouse/clicks.h"
#include "windows/mouse/item_outline.h"

#include <windows.h>

namespace wyn {

// After a paint: puts back an outline that is showing in the current window.
void draw_outline(HDC dc);

void start_drag_press(POINT point);
void track_mouse(POINT point, bool button_down);

// The sibling that shares a split line with the current window, whose top lies at `window_y` in their
// owner; null when there is none. Extends the area over it.
HWND find_split_partner(CaptureArea& area, int window_y);
void on_split_line_press(int y);
bool dragging_split_line();
// True when the click belongs to the partner. Either way `y` is made a point of the window that gets it.
bool split_click_point(LONG& y, const CaptureArea& area, LeftClick kind);

void reset_drag_tracking();

} // namespace wyn
