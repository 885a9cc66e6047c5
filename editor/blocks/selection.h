// Between the current panel and a block of items: copying the selected ones, deleting them, and putting a block in.
#pragma once

#include "editor/blocks/scratch_format.h"
#include "windows/mouse/hit_tests.h"

namespace wyn::editor {

struct Selection {
    PanelCell origin;
    ItemBlock block;
};

// Of `session.block_selection`. A grouped field goes with its group, and is left behind when its group is. For the
// lettered layout, whose items stay in their panel, it is then taken by itself and still names its group.
Selection collect_selection(ScratchLayout layout);

enum class Removal {
    for_good,    // a repeat group's member stays if its group does
    to_put_back, // every field that the block holds goes
};
void delete_selection(Selection selection, Removal removal);

// With the block's origin at the cell, and new ids where the old ones are taken.
void paste_block(ItemBlock block, PanelCell origin);

} // namespace wyn::editor
