// The area inside which a captured mouse counts, and what lies beyond each of its edges.
#pragma once

namespace wyn {

// In the capture window's client pixels.
struct CaptureArea {
    int left = 0;
    int top = 0; // negative when a split partner lies above the window
    int width = 0;
    int height = 0;

    constexpr int right() const { return left + width; }
    constexpr int bottom() const { return top + height; }
    constexpr bool contains(int x, int y) const { return x >= left && x < right() && y >= top && y < bottom(); }
};

enum class CaptureZone { outside, inside, scroll_left, scroll_right, scroll_up, scroll_down };

// The directions in which the window has more of its panel to show.
struct ScrollRoom {
    bool left = false;
    bool right = false;
    bool up = false;
    bool down = false;
};

// A drag never leaves the area: beyond an edge it scrolls, as long as there is room.
constexpr CaptureZone zone_at(const CaptureArea& area, int x, int y, bool dragging, const ScrollRoom& room) {
    using enum CaptureZone;
    if (dragging && x < 0) return room.left ? scroll_left : inside;
    if (x < area.left) return outside;
    if (dragging && y < 0) return room.up ? scroll_up : inside;
    if (y < area.top) return outside;
    if (x >= area.right()) return !dragging ? outside : room.right ? scroll_right : inside;
    if (y >= area.bottom()) return !dragging ? outside : room.down ? scroll_down : inside;
    return inside;
}

} // namespace wyn
