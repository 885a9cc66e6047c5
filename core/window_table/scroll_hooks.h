// What scrolling asks of the scroll bars on the screen (defined in controls/scrolling).
#pragma once

namespace wyn {

enum class ScrollBar : char {
    vertical = 'v', // the current window's own bars
    horizontal = 'h',
    field = 'f', // the current field's control
};

// From 0 to 100.
void set_scroll_position(int position, ScrollBar bar);

} // namespace wyn
