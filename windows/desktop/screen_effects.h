// Small things done straight to the screen: inverted rectangles, the nearest colour, the beep.
#pragma once

#include <windows.h>

namespace wyn {

enum class SelectionRectEvent { got_focus = 1, painted = 2, lost_focus = 3 };
// The selection rectangle shows only while its window has the focus.
void toggle_selection_rect(HWND window, SelectionRectEvent event);

// Inverts an area of the current window, given in cells and tenths. Doing it again restores the area.
void xor_rectangle(int row, int col, int width, int height);

COLORREF nearest_color(COLORREF colour);
bool is_window_background_color(int colour_number);
void beep();

} // namespace wyn
