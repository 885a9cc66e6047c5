// Painting a field that has a window of its own, from inside that window's paint.
#pragma once

namespace wyn {

// Draws the current field into the current context, whether or not anything about it has changed.
void draw_field_in_own_window();

} // namespace wyn
