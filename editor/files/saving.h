// Saving the edited panel, with its menu and toolbar, in the user's file, and deleting it there.
#pragma once

namespace wyn::editor {

enum class SaveKind { save, save_as };
// False when the user should stay with the panel: nothing was saved, or its container must be generated again.
bool save_panel(SaveKind kind);
// Whether the edited panel may be left.
bool ask_save_work();
// Whether the edited panel is the one that the user's present file holds under its name.
void note_panel_origin(bool stored);
void delete_panel_command();

// Whether the user's file may be left: reminds of containers that may need generating.
bool container_exit_check();
void generate_command();

} // namespace wyn::editor
