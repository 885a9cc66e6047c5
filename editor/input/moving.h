// Moving and sizing with an outline that follows the mouse and the arrow keys.
#pragma once

namespace wyn::editor {

// Moves or sizes the current item, starting with the cursor at the cell.
void place_item_interactively(int row, int col);

// Follows the rubber band that a click or Ctrl+Right or Ctrl+Down began, and then the block inside it.
void move_items_loop();
void select_all_items();

} // namespace wyn::editor
