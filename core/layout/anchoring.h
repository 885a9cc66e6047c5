// What an ANCHOR byte makes of a change in the window's size.
#pragma once

#include "wyn/records/letters.h"

namespace wyn {

// All in cells.
struct AnchorAction {
    int widen = 0;
    int heighten = 0;
    int move_right = 0;
    int move_down = 0;

    constexpr bool stretches() const { return widen != 0 || heighten != 0; }
    constexpr bool moves() const { return move_right != 0 || move_down != 0; }
    constexpr explicit operator bool() const { return stretches() || moves(); }
};

constexpr AnchorAction anchor_action(uint8_t anchor, int width_change, int height_change) {
    AnchorAction action;
    if (anchor & anchor_bit::right) (anchor & anchor_bit::free_left ? action.move_right : action.widen) = width_change;
    if (anchor & anchor_bit::bottom)
        (anchor & anchor_bit::free_top ? action.move_down : action.heighten) = height_change;
    return action;
}

} // namespace wyn
