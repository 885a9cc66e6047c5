// A toolbar is a panel of its own, measured in pixels, and is edited in a window above the panel's.
#pragma once

#include "editor/edited_panel/edit_target.h"

namespace wyn::editor {

// Gives the panel a toolbar if it has none, and goes on with editing `target`.
void open_toolbar_editor(EditTarget target = EditTarget::toolbar);
// Opens the design windows for `session.toolbar_name`, and makes it the edited panel's toolbar.
void open_toolbar_window();
// Closes them, if they are open, and gives their room back to the panel. The panel's definition is left alone.
void close_toolbar_window();
// Takes the toolbar off the panel; it stays in the file.
void remove_toolbar();

// By that many pixels.
void resize_toolbar_height(int distance);
// The options dialog, or a message when there is no toolbar.
void toolbar_options_command();

} // namespace wyn::editor
