// Cells that follow a font, and small questions about the current window and field.
#pragma once

#include "core/window_table/window_hooks.h"

#include <windows.h>

namespace wyn {

// Sets the current window's scale from its CELL-WIDTH and CELL-HEIGHT, or from the font its CELL-SIZE names.
void compute_cell_size();
// "?OCW"; 0 when absent.
int design_cell_width();

// Whether the current window's vertical bar scrolls a repeat group of its panel.
bool repeat_window_scrolled();
// A picture button's look: the given one, or 2 (pressed) for 0 while its window holds the capture.
int capture_owner_state(int state, HWND window);
// Opens the document that the current field's HELP-KEYWORD names.
void open_field_link();

} // namespace wyn
