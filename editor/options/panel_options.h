// The dialogs for the options of the edited panel as a whole. Each changes its definition and its design settings.
#pragma once

namespace wyn::editor {

void edit_panel_appearance();
void edit_input_options();
void edit_numeric_options();
void edit_cursor_control();
void edit_support_options();
void edit_control_keys();
void edit_cursor_keys();
void edit_program_data_option();
void edit_text_options();
void edit_panel_sizing();
// With the toolbar as the edit target.
void edit_toolbar_options();

} // namespace wyn::editor
