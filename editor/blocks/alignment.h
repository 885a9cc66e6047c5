// Lining the items of a block up with the first of them.
#pragma once

#include "editor/blocks/item_block.h"

namespace wyn::editor {

enum class AlignEdge : char { none = 'n', left = 'l', right = 'r', centre = 'c', top = 't' };

struct AlignChoices {
    AlignEdge edge = AlignEdge::none;
    bool stacked = false; // one below the other
    bool side_by_side = false;
    int row_gap = 0;
    int column_gap = 0;
    bool same_height = false;
    bool same_width = false;
};

// The items must be in position order. Fields go along with their group, and groups with their repeat group.
void align_items(ItemBlock& block, const AlignChoices& choices);

} // namespace wyn::editor
