// Pressing a field that has a window of its own: its looks, and the key that its release gives.
#pragma once

#include <windows.h>

namespace wyn {

enum class Press {
    down,
    up,
    double_click,
    left,      // the pointer has left the pressed field
    came_back, // and is in it again
    cancel,    // also draws the hover look, or takes it away
};

struct FieldPress {
    HWND pressed_field_window = nullptr;
    bool pointer_outside_field = false;
    bool double_click_pending = false;

    void reset() { *this = {}; }
};
inline FieldPress field_press;

// A null window is the one being pressed. False when the field is greyed or nothing could be done.
bool press_custom_field(HWND window, Press kind);

// Whether the field's panel window may take input now.
bool field_window_active(HWND window);

} // namespace wyn
