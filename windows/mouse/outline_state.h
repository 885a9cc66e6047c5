// What the parts of the drag tracking share. Points are client pixels of the window that shows the outline.
#pragma once

#include "core/panels/panel.h"
#include "windows/mouse/hit_tests.h"
#include "windows/mouse/item_outline.h"

#include <windows.h>

namespace wyn {

enum class OutlineShown {
    no,
    drawn,
    taken_off, // and about to be drawn at its new place
};

struct DragPoint {
    POINT pixel{};
    PanelCell cell; // of the window, rounded up
};

struct DragState {
    OutlineShown shown = OutlineShown::no;
    HWND window = nullptr;
    RECT rect{};
    bool frozen = false;
    // The panel cell in the window's top left corner, for which the points below are good.
    PanelCell origin;

    int item = outlined::block;
    int group_id = 0;
    Static static_item;

    DragZone zone = DragZone::none;
    DragZone hover_zone = DragZone::none;
    bool by_keyboard = false;    // the arrow keys chose the zone
    bool press_recorded = false; // a band may start from the press
    RECT rect_at_press{};
    DragPoint press{};
    DragPoint reached{};

    void reset() { *this = {}; }
};

inline DragState drag;

// Of the current window and panel.
PanelCell visible_origin();
// The pixels of the outline around the item of `drag`, which is no block.
RECT item_outline_rect();
// Which edge or corner of an outline the point takes hold of.
DragZone outline_zone(const RECT& outline, POINT point);

// The edges that follow the mouse.
struct DraggedEdges {
    bool left = false;
    bool top = false;
    bool right = false;
    bool bottom = false;

    constexpr bool horizontal() const { return left || right; }
    constexpr bool vertical() const { return top || bottom; }
};

constexpr DraggedEdges edges_of(DragZone zone) {
    using enum DragZone;
    return {.left = zone == top_left || zone == left || zone == bottom_left,
            .top = zone == top_left || zone == top || zone == top_right,
            .right = zone == top_right || zone == right || zone == bottom_right,
            .bottom = zone == bottom_left || zone == bottom || zone == bottom_right};
}

// Draws the outline at the rectangle, removing it from where it was.
void show_outline_at(const RECT& rect);

} // namespace wyn
