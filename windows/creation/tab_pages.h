// Windows of border kind "t" are the pages of a tab control in their owner.
#pragma once

#include "core/window_table/window.h"
#include "core/window_table/window_hooks.h"

#include <windows.h>

namespace wyn {

bool is_tab_page(const Window& window);
HWND find_tab_control(HWND parent);

// These work on the current window, a tab page.
bool create_tab_window(HWND parent);
void select_current_tab();
void update_tab_text();
void remove_tab();

void on_tab_notify(const NMHDR& notification);
// Fits the current window's tab control and its pages to this client size.
void layout_tab_pages(int width, int height);

} // namespace wyn
