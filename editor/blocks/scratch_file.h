// The file through which the items of a block travel. It lasts as long as the session.
#pragma once

#include "editor/blocks/scratch_format.h"

#include <optional>

namespace wyn::editor {

// Writes the block and answers it as it was read back. Nothing, after telling the user, when the file does not
// hold all of it: the items must then stay where they are.
std::optional<ItemBlock> pass_through_scratch_file(const ItemBlock& block, ScratchLayout layout);
// No items when the file cannot be read.
ItemBlock read_scratch_file(ScratchLayout layout);

} // namespace wyn::editor
