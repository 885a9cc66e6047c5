/*
 * Checks the arithmetic of wheel steps and capture zones with plain numbers, without a window.
 */
#include "windows/mouse/capture_area.h"
#include "windows/mouse/wheel_steps.h"

#include <gtest/gtest.h>

#include <vector>

namespace wyn {
namespace {

TEST(WheelSteps, AddsUpPiecesAndDropsTheRemainderOnlyWhenTurningUp) {
    struct Case {
        std::vector<int> deltas;
        int steps;
    };
    // A step takes 120. After -90 the turn up starts afresh, so 30 + 90 gives 1. Turning down
    // keeps the remainder: 90 - 30 + 60 is also 120. At the limit, 119 + 32767 = 32886 gives 274.
    for (const Case& row : {Case{{30, 30, 30}, 0}, Case{{30, 30, 30, 30}, 1}, Case{{-30, -30, -30, -30}, -1},
                            Case{{-360}, -3}, Case{{-90, 30, 90}, 1}, Case{{90, -30, 60}, 1},
                            // The largest deltas a message can carry keep their direction on top of a remainder.
                            Case{{119, 32767}, 274}, Case{{-119, -32768}, -274}}) {
        WheelSteps wheel;
        int steps = 0;
        for (const int delta : row.deltas) steps += wheel.add(delta);
        EXPECT_EQ(steps, row.steps) << testing::PrintToString(row.deltas);
    }
}

TEST(CaptureArea, ADragScrollsBeyondAnEdgeWhereThereIsRoom) {
    using enum CaptureZone;
    // Reaches from 0 to 99 across and from -20 to 49 down. While hovering, y = -1 is still inside,
    // but a drag already scrolls up there.
    const CaptureArea area{0, -20, 100, 70}; // with a split partner above
    struct Case {
        int x, y;
        CaptureZone hovering, dragging;
    };
    for (const Case& row :
         {Case{99, 49, inside, inside}, Case{-1, 0, outside, scroll_left}, Case{100, 0, outside, scroll_right},
          Case{0, -1, inside, scroll_up}, Case{0, -21, outside, scroll_up}, Case{0, 50, outside, scroll_down}}) {
        const ScrollRoom everywhere{true, true, true, true};
        EXPECT_EQ(zone_at(area, row.x, row.y, false, everywhere), row.hovering) << row.x << ',' << row.y;
        EXPECT_EQ(zone_at(area, row.x, row.y, true, everywhere), row.dragging) << row.x << ',' << row.y;
        // Without room to scroll, a drag counts as inside wherever it is.
        EXPECT_EQ(zone_at(area, row.x, row.y, true, {}), inside) << row.x << ',' << row.y;
    }
}

} // namespace
} // namespace wyn
