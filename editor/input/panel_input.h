// The user's keys and clicks in the edited panel.
#pragma once

namespace wyn::editor {

// Runs until the input leaves the edited panel. True when the caller's key list took a key over.
bool handle_edit_panel_input();
// Until the user switches to another window.
void wait_in_screen_window();

// At the end of a session.
void reset_panel_input();

} // namespace wyn::editor
