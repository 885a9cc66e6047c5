// The input loop of the property window.
#pragma once

namespace wyn::editor {

// Edits and applies rows until the user leaves the window.
void handle_property_window_input();

} // namespace wyn::editor
