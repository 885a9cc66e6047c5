/*
 * Drags outlines, selection bands and split lines with the mouse, then checks the pixels drawn and
 * the cells, sizes or distances that result. toggle_outline chooses an item, a drag through
 * converse changes the shared drag state, remove_outline clears the screen, and apply_drag_to_item
 * writes the result to the panel. With no outline chosen, the same drag draws a band or moves a
 * split line.
 */
#include "core/panels/current.h"
#include "core/statics/statics.h"
#include "core/window_table/window_scrolling.h"
#include "tests/support/library_test.h"
#include "windows/mouse/drag_tracking.h"
#include "windows/mouse/outline_state.h"
#include "wyn/records/static_def.h"

namespace wyn::test {
namespace {

class Outline : public LibraryTest {
protected:
    // Its outline runs from 78, 62 to 162, 98.
    Outline() { panel().custom("BOX").at(4, 10).size(10, 2); }

    // The screen point is worked out when the step runs, so it fits wherever the window stands by
    // then.
    Place at(int x, int y) {
        return [=, this] { return on_screen(window_handle(), {x, y}); };
    }

    // Each drag is finished by its own converse, which returns key::mouse at the release. The
    // result stays in the drag state until the caller fetches it.
    void drag_mouse(POINT from, POINT to) {
        data().set(converse_data::capture_sw, CaptureMode::drag);
        data().set(converse_data::mouse_sw, MouseMode::clicks);
        user().drags(at(from.x, from.y), at(to.x, to.y));
        EXPECT_EQ(converse(), key::mouse);
    }

    // Compares with a pixel at the top that no outline here touches, so both have to show plain
    // window ground before anything is drawn.
    bool inverted(int x, int y) { return pixel_at(window_handle(), x, y) != pixel_at(window_handle(), 400, 2); }
};

TEST_F(Outline, KnowsItsEdgesAndCorners) {
    using enum DragZone;
    // An edge can be grasped from one pixel outside to two pixels inside. The left edge at 100
    // takes 99 to 102; the last pixel on the right is 139, so that side takes 137 to 140.
    const std::pair<POINT, DragZone> cases[] = {{{98, 70}, outside},      {{99, 70}, left},         {{102, 70}, left},
                                                {{103, 70}, inside},      {{136, 70}, inside},      {{137, 70}, right},
                                                {{141, 70}, outside},     {{102, 52}, top_left},    {{120, 52}, top},
                                                {{137, 49}, top_right},   {{100, 87}, bottom_left}, {{120, 90}, bottom},
                                                {{140, 90}, bottom_right}};
    for (const auto& [point, zone] : cases)
        EXPECT_EQ(outline_zone({100, 50, 140, 90}, point), zone) << point.x << ' ' << point.y;
}

TEST_F(Outline, SurvivesAPaintAndAScrollAndLeavesNoTrace) {
    window_record().set(window_def::tot_height, 60);
    panel().size(60, 60);
    window_record().set(window_def::height, 20);
    display();
    toggle_outline(id_of("BOX"));
    RedrawWindow(window_handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    EXPECT_TRUE(inverted(120, 62));
    window_scroll(ScrollCode::line_down);
    // One line is 16 pixels, so the upper edge moves from 62 to 46 together with the field.
    EXPECT_TRUE(inverted(120, 46));
    toggle_outline(id_of("BOX"));
    EXPECT_FALSE(inverted(120, 46));
    // The second toggle has already taken the outline away, so there is nothing left to remove.
    EXPECT_FALSE(remove_outline());
}

TEST_F(Outline, MovesByCellsAndSizesByTenths) {
    struct Case {
        POINT from, to;
        ItemPlace expected;
    };
    // Places are row, column, width and height, the sizes in tenths of a cell of 8 by 16 pixels.
    // Pulling the lower right corner by 17 and 8 pixels adds 21 and 5 tenths: 100 by 20 becomes
    // 121 by 25. At the upper left corner, 16 pixels each way move the start by 2 columns and 1
    // row and add as much to the size.
    const Case cases[] = {
        {{106, 72}, {112, 79}, {4, 10, 100, 20}}, // within one cell
        {{106, 72}, {116, 100}, {6, 11, 100, 20}}, {{161, 97}, {178, 105}, {4, 10, 121, 25}},
        {{79, 63}, {63, 47}, {3, 8, 120, 30}},     {{161, 80}, {163, 85}, {4, 10, 102, 20}},
        {{161, 97}, {163, 66}, {4, 10, 101, 10}}, // the corner stays where it was when nearing the top
        {{120, 97}, {125, 10}, {4, 10, 100, 20}}, // it cannot be turned inside out
    };
    display();
    for (const Case& one : cases) {
        // Defining the field anew from its record undoes what the case before did to it.
        call(Function::delete_field, panel().field("BOX").record());
        call(Function::set_field_def, panel().field("BOX").record());
        toggle_outline(id_of("BOX"));
        drag_mouse(one.from, one.to);
        EXPECT_TRUE(remove_outline());
        apply_drag_to_item();
        const Field box = current.panel.field(id_of("BOX"));
        EXPECT_EQ((ItemPlace{box[field_def::row], box[field_def::col], box[field_def::width], box[field_def::height]}),
                  one.expected)
            << &one - cases;
    }
}

TEST_F(Outline, AControlSqueezedToNothingKeepsATenthOfWidth) {
    // The outline of a 3-D box stands 4 pixels off the control, so it stays wide enough after the field is gone.
    panel().entry("NAME").at(10, 10).size(4).with(field_def::bor_type, Border::old_3d);
    display();
    toggle_outline(id_of("NAME"));
    const RECT outline = drag.rect;
    // Two pixels inside the right edge is within reach of the sizing zone.
    const int edge = outline.right - 2;
    const int middle = (outline.top + outline.bottom) / 2;
    // The edge moves left until the outline is 6 pixels wide. The outline is 8 pixels wider than
    // the control, which would by then be less than nothing.
    drag_mouse({edge, middle}, {edge - (outline.right - outline.left) + 6, middle});
    EXPECT_TRUE(remove_outline());
    EXPECT_EQ(apply_drag_to_item().width, 1);
    EXPECT_EQ(current.panel.field(id_of("NAME"))[field_def::width], 1);
}

TEST_F(Outline, ATextDroppedOnAnotherStandsBesideIt) {
    panel().label("AAAA").at(2, 5);
    panel().label("BBBB").at(6, 5);
    display();
    // Makes the text the current static, which is the one toggle_outline is asked for next.
    ASSERT_TRUE(find_static(0, 2, 5));
    toggle_outline(outlined::current_static);
    // Grasping the middle moves the text; near an edge the drag would try to size it.
    const POINT middle{(drag.rect.left + drag.rect.right) / 2, (drag.rect.top + drag.rect.bottom) / 2};
    // Four rows of 16 pixels lead from row 2 to row 6, right onto BBBB, so AAAA has to give way to
    // column 6.
    drag_mouse(middle, {middle.x, middle.y + 4 * 16});
    EXPECT_TRUE(remove_outline());
    apply_drag_to_item();
    std::vector<std::string> texts;
    for (const Static& item : current.panel.statics())
        texts.push_back(std::to_string(item[static_def::row]) + ',' + std::to_string(item[static_def::col]) + ' ' +
                        std::string{item[static_def::text]});
    EXPECT_EQ(texts, (std::vector<std::string>{"6,5 BBBB", "6,6 AAAA"}));
}

TEST_F(Outline, ABandReportsItsCellsAndThenEachMove) {
    // A drag of 3 by 4 pixels is too small to make a band.
    drag_mouse({20, 20}, {23, 24});
    EXPECT_EQ(drag_result_rectangle().zone, DragZone::none);

    drag_mouse({20, 20}, {100, 90});
    const BlockDrag band = drag_result_rectangle();
    // Cells count from 1 here: x from 20 to 100 touches columns 3 to 13, which are 11, and y from
    // 20 to 90 touches rows 2 to 6, which are 5.
    EXPECT_EQ((std::array{band.col, band.row, band.width, band.height}), (std::array{3, 2, 11, 5}));
    // This press lies within the band and moves it. The result is now the distance, 16 / 8 = 2
    // columns right and one row up, and not the new place.
    drag_mouse({50, 50}, {66, 34});
    const BlockDrag moved = drag_result_rectangle();
    EXPECT_EQ((std::array{moved.col, moved.row}), (std::array{2, -1}));
    // Fetching a move uses it up, so asking again gives no distance.
    EXPECT_EQ(drag_result_rectangle().col, 0);

    // A click beside the band, without a move, ends it.
    drag_mouse({300, 300}, {300, 300});
    EXPECT_FALSE(remove_outline());
}

TEST_F(Outline, ThePointerShowsWhatAPressWouldTakeHoldOf) {
    const std::pair<POINT, LPCSTR> cases[] = {
        {{79, 63}, IDC_SIZENWSE}, {{120, 63}, IDC_SIZENS},  {{161, 63}, IDC_SIZENESW}, {{161, 80}, IDC_SIZEWE},
        {{120, 80}, IDC_ARROW},   {{79, 97}, IDC_SIZENESW}, {{200, 200}, IDC_ARROW}};
    display();
    toggle_outline(id_of("BOX"));
    data().set(converse_data::capture_sw, CaptureMode::drag);
    for (const auto& [point, shape] : cases) {
        user().points_at(at(point.x, point.y)).presses(enter);
        converse();
        // LoadCursorA returns the same shared handle for a system cursor each time, so handles can
        // be compared.
        EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, shape)) << point.x << ' ' << point.y;
    }
}

// The window and a sibling, each 128 pixels high, one above the other.
class SplitLine : public Outline {
protected:
    void stack(Conversation& upper) {
        frame.display();
        // The frame is displayed first because both children name their owner by id 1. This window
        // comes last, so that it is the current one for the drags that follow.
        for (Conversation* child : {&sibling, static_cast<Conversation*>(this)}) {
            child->panel().size(40, 8);
            child->window_record().set(window_def::ownr_id, 1);
            child->window_record().set(window_def::bor_type, WindowBorder::none);
            // Row 32 is 128 pixels down, just below the upper child, as window rows count 4
            // pixels.
            child->window_record().set(window_def::row, child == &upper ? 0 : 32);
            child->window_record().set(window_def::col, 0);
            child->display();
        }
        user().points_at(at(200, 100));
    }

    Conversation frame{"FRAME"};
    Conversation sibling{"SIBLING"};
};

TEST_F(SplitLine, AboveASiblingMovesInStepsOfFourPixels) {
    stack(*this);
    drag_mouse({200, 127}, {200, 150});
    // The 23 pixels dragged are cut to 20, the last full step of four. The first call ends the
    // drag, so a second finds none.
    EXPECT_EQ(end_split_line_drag(), 20);
    EXPECT_FALSE(end_split_line_drag());
}

TEST_F(SplitLine, BelowASiblingIsDrawnInThatAndLeavesNoTrace) {
    stack(sibling);
    // The sibling is 128 pixels high, so a line moved up by 20 crosses it at 108.
    const auto under_line = [&] { return pixel_at(sibling.window_handle(), 200, 108); };
    const COLORREF ground = under_line();
    drag_mouse({200, 0}, {200, -23});
    // The line outlasts the release of the button; end_split_line_drag is what erases it.
    EXPECT_NE(under_line(), ground);
    EXPECT_EQ(end_split_line_drag(), -20);
    EXPECT_EQ(under_line(), ground);
}

} // namespace
} // namespace wyn::test
