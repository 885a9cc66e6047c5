// The editor's cursor in the edited panel, and taking input there.
#pragma once

#include "editor/items/item_commands.h"
#include "windows/mouse/hit_tests.h"
#include "wyn/records/converse_data.h"

namespace wyn::editor {

// The cell at which commands work. It outlasts input in the editor's other windows.
PanelCell edit_cursor();
void set_edit_cursor(PanelCell cell);
// CURSOR-ROW and CURSOR-COL of the editor's converse record.
PanelCell converse_cursor();
void set_converse_cursor(PanelCell cell);

// The cell for a command: picked, or the cursor's. It becomes the cursor cell. Nothing, with the cursor back in
// the panel's corner, when the user did not point at one.
std::optional<PanelCell> command_position(Placement placement);

struct PanelInput {
    CaptureMode capture = CaptureMode::drag;
    YesNo size_sw = YesNo::yes;
    MouseMode mouse = MouseMode::clicks;
    CursorShow cursor = CursorShow::none;
};
// Waits in the edit window, from the converse cursor, for one key, click or window switch.
KeyCode take_panel_input(const PanelInput& input);

} // namespace wyn::editor
