// Taking input while an outline is showing: the arrow keys move and size it, and any other input ends that.
#pragma once

#include "windows/mouse/item_outline.h"

#include <functional>

namespace wyn::editor {

// Begins with the KEY of the editor's converse record, if that is not 0, and leaves the last input there.
// Never answers Nudge::applied.
Nudge move_resize_loop();

// After a window switch: whether it came with the menu's Align, which removes the outline itself.
bool switched_for_align();

// Lets the user drag the outline of the current item, and calls `apply` whenever the outline has reached a place.
// False when it never did.
bool track_current_item(const std::function<void()>& apply);

} // namespace wyn::editor
