// The controls that the library paints: coloured radio buttons and check boxes, and windowed statics.
#pragma once

#include <windows.h>

namespace wyn {

// WM_DRAWITEM of a panel window.
void draw_owner_button(HWND window, const DRAWITEMSTRUCT& item);
// WM_PAINT of a windowed static.
void paint_static_control(HWND control, HDC dc);

} // namespace wyn
