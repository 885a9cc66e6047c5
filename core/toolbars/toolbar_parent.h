// The parent window of a toolbar. Its cells are single pixels; it shows the toolbar panel at its top and carries
// the menu and the status bar. The program's own window is its child, placed below the toolbar.
#pragma once

#include "core/window_table/window.h"

namespace wyn {

// The TOOLBAR-ROWS of a child whose parent shows no toolbar; else that word is the toolbar's height.
inline constexpr int no_toolbar_panel = -1;

// Opens the parent for a window that is yet to be opened, and turns the record into that of its child. The
// parent is still to be named after the child. False when it could not be opened.
Window open_toolbar_parent_window(RecordView child);
// Gives the current window, which has no Windows window yet, a parent with that toolbar panel.
bool put_under_toolbar(const Name& toolbar_panel);

// Loads the panel as the current window's toolbar and answers its height, or no_toolbar_panel.
int load_toolbar_panel(const Name& name);

// Hand the current window's title or HIDE-SW on to its parent, if it has one.
void set_parent_window_title();
void set_parent_show_state();

} // namespace wyn
