// The commands that add an item to the edited panel, and delete one.
#pragma once

#include "wyn/key_codes.h"

namespace wyn::editor {

enum class Placement {
    by_click,  // a tool button: the user points at the place
    at_cursor, // a menu choice
};

void add_static_text(Placement placement);
// `tool` is the tool_key of the control type; any other key adds nothing.
void add_field_at_cursor(KeyCode tool, Placement placement);

// Which item goes follows from KEY and MENU-ID of the editor's converse record.
void delete_current_items();
// Deletes the current field. Its group and repeat group stay, with their other members.
void delete_field_keep_groups();

} // namespace wyn::editor
