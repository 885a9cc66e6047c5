// Mouse buttons in a panel window, turned into a clicked field, a key or a window switch.
#pragma once

#include "core/panels/panel.h"

#include <windows.h>

namespace wyn {

// What a right click on a field does besides being reported. Worked out at the first right click, for the process.
enum class ClickMenuMode : char {
    unknown = 0,
    edit_menu = 'y',
    edit_menu_unless_reported = 'r', // unless the program takes right clicks itself (MOUSE-SW)
    none = 'n',
};

struct ClickState {
    bool left_button_down = false;
    // A double click is reported by the release that follows it.
    bool left_double_pending = false;
    bool right_double_pending = false;
    ClickMenuMode click_menu_mode = ClickMenuMode::unknown;

    // The menu mode outlives the session.
    void reset() { *this = {.click_menu_mode = click_menu_mode}; }
};

inline ClickState clicks;

// A point of the current window's client area becomes last_mouse_x and last_mouse_y.
void store_mouse_position(int x, int y);
// The column and row of that position.
POINT mouse_window_cell();
// The field of the current panel at that position, made current. None is hit during a capture.
Field field_under_mouse();

enum class LeftClick { press, release, double_click };
void on_left_button_down(HWND window, POINT point);
void on_left_click(HWND window, POINT point, LeftClick kind);

enum class RightClick { release, double_click, press_in_control };
// Answers whether the click was taken.
bool on_right_click(HWND window, POINT point, RightClick kind);

} // namespace wyn
