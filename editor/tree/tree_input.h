// The user's keys and clicks in the tree window, and what is dragged out of it.
#pragma once

#include "wyn/name.h"

namespace wyn::editor {

// Runs until the input leaves the tree window.
void handle_tree_events();

struct TreeDrop {
    enum class Kind { nothing, item, panel };

    Kind kind = Kind::nothing;
    Name panel; // the one to open
};
// For a click in the edit window. A dragged item is pasted at the cell; a dragged panel is the caller's to open.
TreeDrop take_tree_drop(int row, int col);

// True, once, after an item was chosen in the tree: an Enter is waiting to select it.
bool take_tree_enter_pending();

void reset_tree_input();

} // namespace wyn::editor
