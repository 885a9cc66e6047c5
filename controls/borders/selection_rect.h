// The inverted rectangle that shows which icon field has the cursor.
#pragma once

#include <windows.h>

namespace wyn {

struct SelectionRect {
    bool shown = false;
    bool hidden_for_a_while = false; // with shown: taken off the screen until the window has the focus again
    HWND window = nullptr;
    RECT rectangle{};

    void reset() { *this = {}; }
};
inline SelectionRect selection_rect;

// Shows the current field's rectangle, or removes the one that is shown.
void draw_selection_rect();
// Inverts the rectangle as it was last worked out, and leaves its state alone.
void invert_selection_rect();

} // namespace wyn
