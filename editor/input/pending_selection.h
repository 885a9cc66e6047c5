// The item that the edited panel's input loop selects next, whatever lies under the cursor.
#pragma once

#include "editor/items/current_item.h"

namespace wyn::editor {

inline std::optional<ItemRef> pending_selection;

} // namespace wyn::editor
