// The mouse wheel scrolls the current field's scroll bar, its repeat group's, or the window.
#pragma once

namespace wyn {

void handle_mouse_wheel(int delta);

} // namespace wyn
