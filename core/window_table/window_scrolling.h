// Scrolling the current window over its panel, and paging through pages that the program supplies.
#pragma once

#include "core/window_table/scroll_hooks.h"

#include <cstdint>

namespace wyn {

// Also the low byte of a KeyAction that scrolls.
enum class ScrollCode : uint8_t {
    none = 0,
    column_left = 1,
    column_right = 2,
    line_up = 3,
    line_down = 4,
    page_up = 15,
    page_down = 16,
    page_left = 17,
    page_right = 18,
    vertical_thumb = 104,
    horizontal_thumb = 105,
};

// How far a window over its panel, or a repeat group over its rows, is scrolled.
struct Displacement {
    int vertical = 0;
    int horizontal = 0;

    bool operator==(const Displacement&) const = default;
};

// In place of a scroll bar's percentage: work it out from the window's displacement.
inline constexpr int position_from_displacement = -1;

// The position is the percentage of a thumb move.
void window_scroll(ScrollCode code, int position = position_from_displacement);
void set_window_scroll_bar(int position, ScrollBar bar);

// Makes the current window the paging window. A page or count of 0 leaves that value as it is.
void set_window_paging(int32_t page, int32_t page_count);
int32_t window_page();

} // namespace wyn
