// The colours that field controls are painted in.
#pragma once

#include "core/panels/panel.h"

#include <windows.h>

namespace wyn {

// Answers a WM_CTLCOLOR message of a field control; null leaves the colours to Windows.
HBRUSH answer_control_colour(HDC dc, HWND control, int edit_options);
// Whether the control is a coloured one of a display-only field, whose mouse clicks are swallowed.
bool control_ignores_clicks(HWND control);

// Remembers the current field's control as the one that has the cursor colour, or forgets it.
void mark_current_control(bool on);

// The field's COLR, else the panel's, else the window's.
int current_field_colour_id();

} // namespace wyn
