// Bringing a panel into the edit window, and changing between the panel and its toolbar.
#pragma once

#include "wyn/name.h"

namespace wyn::editor {

enum class OpenKind {
    named,  // the one that `session.edit_target_name` names
    chosen, // from the open-panel dialog
    new_panel,
    after_undo,
    toggle_subpanels,
};
void open_panel_for_edit(OpenKind kind);

// Loads the edit target into the current window, or defines it there if the user's file has none of that name.
void load_edit_panel(OpenKind kind = OpenKind::named);
// Into `session.menu`, from the current file; a new menu if there is none of that name.
void read_panel_menu(Name menu);

enum class EditTarget { none, panel, toolbar };
EditTarget edit_target_kind(Name name);

enum class TargetSwitch { no_toolbar, already_there, switched };
TargetSwitch switch_edit_target(EditTarget target, bool activate);
// To the toolbar; from the toolbar, to the panel if `back`. False when there is no toolbar.
bool toggle_toolbar_target(bool back);

} // namespace wyn::editor
