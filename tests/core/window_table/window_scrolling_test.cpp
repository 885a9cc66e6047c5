#include "core/events/event_state.h"
#include "core/panels/current.h"
#include "core/window_table/window_scrolling.h"
#include "tests/support/library_test.h"

namespace wyn::test {
namespace {

class WindowScrolling : public LibraryTest {
protected:
    void open_over(int total_width, int total_height, ScrollBars bars = ScrollBars::automatic) {
        panel().size(40, 10);
        window_record().set(window_def::bor_type, WindowBorder::resizable);
        window_record().set(window_def::tot_width, total_width);
        window_record().set(window_def::tot_height, total_height);
        window_record().set(window_def::sbar_sw, bars);
        display();
    }

    static int from_top() { return current.window[window_def::vert_disp]; }
    static int last_row() { return current.window[window_def::tot_height] - current.window[window_def::height]; }
    int thumb(int bar) const { return GetScrollPos(window_handle(), bar); }
};

TEST_F(WindowScrolling, StaysInsideThePanelAndMovesTheThumbs) {
    open_over(140, 110);
    window_scroll(ScrollCode::line_up);
    EXPECT_EQ(from_top(), 0);
    window_scroll(ScrollCode::page_down);
    EXPECT_EQ(from_top(), current.window[window_def::height]);
    window_scroll(ScrollCode::vertical_thumb, 100);
    window_scroll(ScrollCode::line_down);
    EXPECT_EQ(from_top(), last_row());

    window_scroll(ScrollCode::horizontal_thumb, 50);
    EXPECT_NEAR(thumb(SB_HORZ), 50, 1);
    EXPECT_EQ(thumb(SB_VERT), 100);
}

// The window's own bars send a position of 0 with their line and page codes, and only a thumb means one.
TEST_F(WindowScrolling, EachBarShowsTheDisplacementThatItScrolls) {
    open_over(140, 110);
    const auto last_column = [] { return current.window[window_def::tot_width] - current.window[window_def::width]; };
    window_scroll(ScrollCode::page_down, 0);
    const int down_the_panel = from_top() * 100 / last_row();
    ASSERT_GT(down_the_panel, 0);
    EXPECT_EQ(thumb(SB_VERT), down_the_panel);

    window_scroll(ScrollCode::page_right, 0);
    EXPECT_EQ(thumb(SB_VERT), down_the_panel);
    EXPECT_EQ(thumb(SB_HORZ), current.window[window_def::hor_disp] * 100 / last_column());
}

// SET-WINDOW-DEF stores whatever cell size the program gives; a step is never a division by zero.
TEST_F(WindowScrolling, CellsOfNoSizeScrollByTheWholeStep) {
    open_over(140, 110);
    current.window.set(window_def::cell_width, 0);
    current.window.set(window_def::cell_height, 0);
    window_scroll(ScrollCode::column_right);
    window_scroll(ScrollCode::line_down);
    EXPECT_EQ(current.window[window_def::hor_disp], 8);
    EXPECT_EQ(from_top(), 16);
}

TEST_F(WindowScrolling, APanelSmallerThanItsWindowDoesNotScroll) {
    open_over(20, 5);
    window_scroll(ScrollCode::page_down);
    window_scroll(ScrollCode::horizontal_thumb, 80);
    EXPECT_EQ(from_top(), 0);
    EXPECT_EQ(current.window[window_def::hor_disp], 0);
}

TEST_F(WindowScrolling, SetWindowDefScrollsOnRequestAndKeepsTheSwitch) {
    open_over(40, 110);
    const RecordBuffer record{window_def::layout};
    call(Function::get_window_def, record);
    record.set(window_def::vert_disp, last_row() / 2);
    record.set(window_def::sbar_sw, ScrollBars::scroll);
    call(Function::set_window_def, record);
    EXPECT_NEAR(thumb(SB_VERT), 50, 1);
    EXPECT_EQ(current.window[window_def::sbar_sw], ScrollBars::automatic);
}

TEST_F(WindowScrolling, APagingWindowAsksForTheNextPageAtTheEndOfOne) {
    open_over(40, 15, ScrollBars::paging);
    set_window_paging(1, 2);
    const auto asks_after = [](ScrollCode code, int position = position_from_displacement) {
        window_scroll(code, position);
        return std::exchange(events.pending_key, 0) == key::more;
    };
    EXPECT_FALSE(asks_after(ScrollCode::page_down));
    EXPECT_TRUE(asks_after(ScrollCode::page_down));
    EXPECT_EQ(std::pair(window_page(), from_top()), std::pair(2, 0));
    EXPECT_EQ(thumb(SB_VERT), 50);
    EXPECT_TRUE(asks_after(ScrollCode::line_up));
    EXPECT_EQ(std::pair(window_page(), from_top()), std::pair(1, last_row()));

    EXPECT_TRUE(asks_after(ScrollCode::vertical_thumb, 100));
    EXPECT_FALSE(asks_after(ScrollCode::page_down));
    EXPECT_FALSE(asks_after(ScrollCode::page_down));
    EXPECT_EQ(window_page(), 2);
}

// A page that fits its window turns without any displacement changing, and its bar still moves on.
TEST_F(WindowScrolling, APagingWindowShowsTheTurnOfAPageThatFitsOnItsBar) {
    open_over(40, 10, ScrollBars::paging);
    set_window_paging(1, 4);
    window_scroll(ScrollCode::page_down);
    EXPECT_EQ(std::exchange(events.pending_key, 0), key::more);
    EXPECT_EQ(std::pair(window_page(), from_top()), std::pair(2, 0));
    EXPECT_EQ(thumb(SB_VERT), 25);
}

} // namespace
} // namespace wyn::test
