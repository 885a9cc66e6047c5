// The tool with which the user points at the fields in the order in which Tab is to visit them.
#pragma once

#include "editor/items/item_commands.h"

namespace wyn::editor {

// Placement::at_cursor, from the menu, also takes the arrow keys and the space bar.
void set_tab_order(Placement pointing);

} // namespace wyn::editor
