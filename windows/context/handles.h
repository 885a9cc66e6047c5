// The Windows handles behind windows, which their entries keep in two halves. Nothing caches
// them: `window_handle()` is always the current window's, and null while that is still being created.
#pragma once

#include "core/window_table/window.h"

#include <windows.h>

namespace wyn {

HWND window_handle(const Window& window);
HWND window_handle();
void set_window_handle(const Window& window, HWND handle);
inline bool is_current_window(HWND handle) { return handle != nullptr && handle == window_handle(); }
// The table's entry for a handle, without making it current; false when there is none.
Window window_of(HWND handle);

HMENU menu_handle(const Window& window);
void set_menu_handle(const Window& window, HMENU menu);

// The calling program's module, which our windows and controls belong to.
HINSTANCE host_instance();

// Makes current the field that a control shows: that of the current panel or, when allowed, of another panel
// of the current window, which then becomes current too.
bool select_field_of_control(HWND control, bool search_other_panels = true);

// Makes the field current, and its repeat group when it has one.
bool set_current_field(int id);

inline DWORD window_style(HWND window) { return static_cast<DWORD>(GetWindowLongPtrA(window, GWL_STYLE)); }
RECT client_rect(HWND window);
// A window's outer rectangle in the client coordinates of another.
RECT window_rect_in(HWND window, HWND reference);
// A client point of `window` in the client coordinates of another; a null window is the screen.
POINT point_in(HWND reference, POINT point, HWND window);
constexpr int width_of(const RECT& area) { return area.right - area.left; }
constexpr int height_of(const RECT& area) { return area.bottom - area.top; }

} // namespace wyn
