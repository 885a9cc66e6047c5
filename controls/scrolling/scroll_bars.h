// Scroll-bar fields, and the position of any scroll bar.
#pragma once

namespace wyn {

enum class ScrollBar : char {
    vertical = 'v', // the current window's own bars
    horizontal = 'h',
    field = 'f', // the current field's control
};

void create_scrollbar_field();
// From 0 to 100.
void set_scroll_position(int position, ScrollBar bar);

} // namespace wyn
