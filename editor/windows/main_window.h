// The main window with everything inside it, and the texts that say what is being edited.
#pragma once

namespace wyn::editor {

// Also settles the layout, from the defaults and the saved settings.
void show_logo_panel();
void open_editor_windows();

void set_main_window_title();
// Leaves the edit window current.
void refresh_panel_header();
void place_pane_headers();
void update_subpanel_menu_state();

} // namespace wyn::editor
