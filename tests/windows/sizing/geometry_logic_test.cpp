/*
 * Checks the arithmetic between cells and pixels and the rules for scroll bars and origins, with
 * plain values and no window. At the usual scale a cell is 8 by 16 pixels.
 */
#include "core/window_table/cell_scale.h"
#include "windows/sizing/extent.h"

#include <gtest/gtest.h>

namespace wyn {
namespace {

constexpr CellScale usual{64, 256};

TEST(CellScale, PositionsRoundDownAndSizesTowardZero) {
    EXPECT_EQ(usual.width_to_cx(25), 20);
    EXPECT_EQ(usual.height_to_cy(10), 16);
    EXPECT_EQ(usual.row_to_y(-1), -16);
    // Sizes count in tenths of a cell: -1 is -0.8 pixels, which becomes 0, whereas a position of
    // -3.5 pixels goes down to -4.
    EXPECT_EQ(usual.width_to_cx(-1), 0);
    EXPECT_EQ(CellScale(28, 8).column_to_x(-1), -4);
    EXPECT_EQ(usual.columns_in(645), 80);
    EXPECT_EQ(usual.columns_covering(645), 81);
    EXPECT_EQ(usual.rows_covering(32), 2);
    EXPECT_EQ(CellScale(0, 0).rows_covering(2), 32);
}

TEST(Extent, APartialCellIsNotWorthAScrollBar) {
    // 803 pixels hold 100 whole columns and touch 101.
    const int slack = slack_of(usual.columns_in(803), usual.columns_covering(803), 8);
    EXPECT_FALSE((Extent{100, 101, 0, slack}.needs_scroll_bar()));
    EXPECT_EQ((Extent{100, 101, 0, slack}.settled().total), 100);
    EXPECT_TRUE((Extent{100, 102, 0, slack}.needs_scroll_bar()));
    EXPECT_EQ((Extent{100, 102, 0, slack}.settled().total), 102);
}

TEST(Extent, TheOriginComesBackWhenTheWindowGrows) {
    EXPECT_EQ((Extent{60, 80, 10}.settled().origin), 10);
    // With 75 of 80 visible the origin can be at most 5.
    EXPECT_EQ((Extent{75, 80, 10}.settled().origin), 5);
    EXPECT_EQ((Extent{90, 80, 10}.settled().origin), 0);
}

} // namespace
} // namespace wyn
