// Keeping pictures right on displays that work with a palette.
#pragma once

#include <windows.h>

namespace wyn {

// WM_PALETTECHANGED: has every window painted again when another application made the change.
void repaint_after_palette_change(HWND changing_window);

} // namespace wyn
