// Making groups and repeat groups, and letting the user place them.
#pragma once

#include "editor/items/item_commands.h"

namespace wyn::editor {

// `kind` is item::group or item::repeat.
void make_group_from_items(int kind, Placement placement);
// The options of the one under the cursor; where there is none, the offer to make one.
void create_group_at_cursor();
void create_repeat_at_cursor();

// For the current item. False when it is of another kind, or the user left without placing it.
bool place_group_interactively();
bool place_repeat_interactively();

// True, after telling the user, while the toolbar is being edited.
bool refuse_repeat_in_toolbar();

} // namespace wyn::editor
