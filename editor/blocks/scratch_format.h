// The bytes of the scratch file: the cell width and height, then the items. An item is its length word and its
// definition without RET-CODE; the records of its members and scroll bars follow it.
#pragma once

#include "editor/blocks/item_block.h"

namespace wyn::editor {

enum class ScratchLayout {
    sections, // statics, fields, groups, repeat groups; a length of 0 ends each
    lettered, // in the block's own order, each item behind the letter of its kind
};

std::vector<uint8_t> encode_scratch(const ItemBlock& block, ScratchLayout layout);
// Anyone may have written to the file: the items end before the first that is cut short or unsound.
ItemBlock decode_scratch(ConstBytes bytes, ScratchLayout layout);

} // namespace wyn::editor
