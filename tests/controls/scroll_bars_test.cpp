/*
 * Sends scroll messages to fields in a live window and checks the values, the visible rows and the
 * places of the bars. Steps queued on user() run later, while converse waits for input, so fields
 * and values are set up first and what holds in between is checked from inside a step. A bar that
 * takes input keeps a value of its own, whereas a display-only bar moves the rows of its group.
 */
#include "tests/support/library_test.h"

namespace wyn::test {
namespace {

class ScrollBarField : public LibraryTest {
protected:
    // Looks up the window and the bar when the step runs, as they need not exist when it is
    // queued. The name is kept as a view, so its characters must live that long, as literals do.
    std::function<void()> scrolling(std::string_view bar, int code, int position = 0) {
        return [=, this] {
            SendMessageA(window_handle(), WM_VSCROLL, MAKEWPARAM(code, position),
                         reinterpret_cast<LPARAM>(control(bar)));
        };
    }

    // Nine rows with three in view, and beside them a bar of the same height that belongs to the
    // group.
    RepeatBuilder& table(const char* column, const char* bar, int col) {
        panel().entry(column).at(2, col).size(10, 1).with(field_def::bor_type, Border::none);
        panel().scroll_bar(bar).at(2, col + 10).size(2, 3).display_only();
        return panel().repeat({column}, 9, 3).scroll_bar(bar);
    }
};

TEST_F(ScrollBarField, MovesItsValueByLinePageAndThumb) {
    panel().entry("FIRST");
    panel().scroll_bar("LEVEL").length(3).with(field_def::output, Protection::none);
    // Each move starts where the one before ended: 40, a page of 10 on to 50, a line back to 49,
    // and the end of scrolling changes nothing.
    const std::tuple<int, int, int> moves[] = {
        {SB_THUMBTRACK, 40, 40}, {SB_PAGEDOWN, 0, 50}, {SB_LINEUP, 0, 49}, {SB_ENDSCROLL, 0, 49}};
    // The value is copied into the check, which runs in converse, after the loop.
    for (const auto& [code, position, value] : moves)
        user().does(scrolling("LEVEL", code, position)).does([&, value] {
            EXPECT_EQ(GetScrollPos(control("LEVEL"), SB_CTL), value);
        });
    user().presses(enter);
    converse();
    EXPECT_EQ(value_of("LEVEL"), "049");
}

// Such as a hosted slider: the current field's control may send scroll messages without being a scroll bar.
TEST_F(ScrollBarField, AControlOfAnotherKindIsNotMovedAsOne) {
    panel().entry("CODE").length(3);
    set_value("CODE", "ABC");
    user().does(scrolling("CODE", SB_LINEDOWN)).does([&] { EXPECT_EQ(value_of("CODE"), "ABC"); }).presses(enter);
    EXPECT_EQ(converse(), key::enter);
    EXPECT_EQ(value_of("CODE"), "ABC");
}

// A group's bar that takes input has a value of its own, which does not move with the rows.
TEST_F(ScrollBarField, OfAGroupThatTakesInputKeepsItsValueInItsOwnPlace) {
    panel().entry("A").at(2, 2).size(10, 1).with(field_def::bor_type, Border::none);
    panel().scroll_bar("LEVEL").at(2, 12).size(2, 3).length(3).with(field_def::output, Protection::none);
    panel().repeat({"A"}, 9, 3).scroll_bar("LEVEL");
    // Three presses lead from row 1 to row 4, past the three in view, so the rows have moved
    // before the bar is set to 40.
    user().presses(down_arrow, 3).does(scrolling("LEVEL", SB_THUMBTRACK, 40)).presses(enter);
    converse();
    EXPECT_EQ(value_of("LEVEL"), "040");
}

TEST_F(ScrollBarField, ScrollsItsOwnRepeatGroupWhereverTheCursorIs) {
    table("A", "A-BAR", 2);
    table("B", "B-BAR", 20);
    for (int row = 1; row <= 9; ++row)
        for (const std::string column : {"A", "B"}) set_value(column, column + std::to_string(row), row);
    const auto top_rows_are = [&](const char* expected) {
        return [=, this] { EXPECT_EQ(text_of(control("A")) + text_of(control("B")), expected); };
    };
    user().types("x").does(scrolling("A-BAR", SB_LINEDOWN)).does(top_rows_are("A2B1"));
    // With 9 rows and 3 in view the top row can be 7 at most, so a position of 100 stops there.
    user().does(scrolling("B-BAR", SB_THUMBPOSITION, 100)).does(top_rows_are("A2B7")).presses(enter);
    converse();
    // The row typed into has scrolled out of view, yet its x is kept.
    EXPECT_EQ(value_of("A", 1).front(), 'x');
    EXPECT_EQ(value_of("A", 2), "A2        ");
    EXPECT_EQ(value_of("B", 1), "B1        ");
}

TEST_F(ScrollBarField, RunsAlongTheWholeFrameOfItsGroup) {
    window_record().set(window_def::use_3d_effects, false);
    table("A", "BAR", 2).with(repeat_def::bor_type, Border::standard);
    display();
    // The frame lies half a cell outside the three rows: 32 - 8 = 24 above and 80 + 8 = 88 below,
    // plus one because the bottom edge is exclusive.
    EXPECT_EQ(rectangle("BAR").top, 2 * 16 - 8);
    EXPECT_EQ(rectangle("BAR").bottom, 5 * 16 + 9);
}

TEST_F(ScrollBarField, TheWindowsOwnBarScrollsThePanelAndTakesTheCursorAlong) {
    window_record().set(window_def::height, 6);
    window_record().set(window_def::tot_height, 24);
    window_record().set(window_def::tot_width, 60);
    panel().entry("TOP").at(0, 2);
    panel().entry("LOW").at(20, 2);
    // A last parameter of 0 marks the message as coming from the window's own bar and not from a
    // control.
    user()
        .does([&] { SendMessageA(window_handle(), WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 100), 0); })
        .presses(enter);
    converse();
    // The window shows 6 rows of 16 pixels, so a top above 96 means that the field has come into
    // view.
    EXPECT_LT(rectangle("LOW").top, 6 * 16);
    EXPECT_EQ(data()[converse_data::last_fld_id], id_of("LOW"));
}

TEST_F(ScrollBarField, SharesTheCornerOfTheFrameWithTheGroupsOtherBar) {
    RepeatBuilder& group = table("A", "BAR", 2).at(2, 2).size(12, 4).with(repeat_def::bor_type, Border::standard);
    panel().field("BAR").size(2, 4);
    FieldBuilder& across = panel().add_field(ControlKind::horizontal_scroll_bar, "ACROSS").at(5, 2).size(12, 1);
    group.with(repeat_def::hor_bar_id, across.display_only().id());
    display();
    const auto sides = [&](const char* name) {
        const RECT bar = rectangle(name);
        return std::array{bar.left, bar.top, bar.right, bar.bottom};
    };
    // The bars overlap by one pixel, from 99 to 100 across and from 87 to 88 down, and neither
    // runs on into the corner.
    EXPECT_EQ(sides("BAR"), (std::array<LONG, 4>{99, 26, 115, 88}));
    EXPECT_EQ(sides("ACROSS"), (std::array<LONG, 4>{14, 87, 100, 103}));
}

TEST_F(ScrollBarField, OfAnotherWindowMovesOnlyWhenTheProgramAllowsASwitch) {
    table("A", "BAR", 2);
    for (int row = 1; row <= 9; ++row) set_value("A", std::to_string(row), row);
    display();
    Conversation other{"OTHER"};
    other.panel().size(20, 5).entry("B");
    // Without the switch setting the scroll has no effect, and the other window's conversation
    // goes on to its enter key.
    user().does(scrolling("BAR", SB_LINEDOWN)).presses(enter);
    EXPECT_EQ(other.converse(), key::enter);
    EXPECT_EQ(text_of(control("A")), "1");

    // Now the scroll ends the conversation and names the window it was meant for; the row has
    // moved when MAIN is active again.
    other.data().set(converse_data::switch_sw, SwitchMode::report);
    user().does(scrolling("BAR", SB_LINEDOWN));
    EXPECT_EQ(other.converse(), key::switch_window);
    EXPECT_EQ(other.data()[converse_data::next_panel], Name{"MAIN"});
    EXPECT_EQ(other.data()[converse_data::next_vert], 0);
    call_named(Function::activate_window, "MAIN");
    user().does([&] { EXPECT_EQ(text_of(control("A")), "2"); }).presses(enter);
    converse();
}

} // namespace
} // namespace wyn::test
