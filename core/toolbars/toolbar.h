// Toolbars. A toolbar is a panel at the top of a parent window whose cells are single pixels; the program's
// own window is a child of that parent, placed below it. The parent also carries the menu and the status bar.
#pragma once

#include "core/window_table/window.h"
#include "wyn/return_codes.h"

namespace wyn {

// The five toolbar functions, on the current window.
ReturnCode open_toolbar(RecordView record);
ReturnCode activate_toolbar();
ReturnCode deactivate_toolbar();
void display_toolbar();
ReturnCode close_toolbar();

// Hand the current window's title or HIDE-SW on to its toolbar parent.
void set_parent_window_title();
void set_parent_show_state();

} // namespace wyn
