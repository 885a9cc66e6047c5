// One direction of a window, across or down: how much of the panel it shows, and from where.
#pragma once

#include <algorithm>

namespace wyn {

// All in cells.
struct Extent {
    int visible = 0;
    int total = 0;
    int origin = 0;
    int slack = 0; // cells that show only in part, and are not worth a scroll bar

    constexpr bool needs_scroll_bar() const { return visible + slack < total; }

    // With the slack dropped from the panel, and no empty space behind its end while it is scrolled.
    constexpr Extent settled() const {
        Extent extent = *this;
        if (visible < total && !needs_scroll_bar()) extent.total = visible;
        if (origin > 0) extent.origin = std::clamp(extent.total - visible, 0, origin);
        return extent;
    }
};

// `whole` and `covering` are the client's size in cells, rounded down and up.
constexpr int slack_of(int whole, int covering, int cell_size) { return covering - whole + (cell_size == 1 ? 1 : 0); }

} // namespace wyn
