/*
 * Checks how real windows are placed and sized: the client area against the cells asked for,
 * scroll bars that come and go, minimising and maximising, split children, and panels that scroll
 * or keep anchored fields in place. The TestWindow tests open windows directly and compare
 * Windows' own view of them with the window record read back through now(). The Scrolling fixture
 * adds a panel and drives it with queued user steps during a converse. Cells are mostly 8 by 16
 * pixels, and places count in quarter cells, so a column unit is 2 pixels and a row unit 4.
 */
#include "tests/support/library_test.h"
#include "tests/support/test_window.h"
#include "wyn/records/value_tables.h"

namespace wyn::test {
namespace {

using std::pair;

// Adds the difference between the wanted and the present client size to the outer size, so the
// frame and the bars shown now are allowed for. When the resize itself makes a bar come or go, the
// client area ends up smaller or larger than asked.
void resize_client(HWND window, int width, int height) {
    RECT outer{};
    GetWindowRect(window, &outer);
    const auto [old_width, old_height] = client_size_of(window);
    SetWindowPos(window, nullptr, 0, 0, outer.right - outer.left + width - old_width,
                 outer.bottom - outer.top + height - old_height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

pair<int, int> cells_of(TestWindow& window) {
    return {window.now()[window_def::width], window.now()[window_def::height]};
}

pair<int, int> screen_origin(HWND window) {
    const POINT origin = on_screen(window, {0, 0});
    return {origin.x, origin.y};
}

TEST(Placement, TheClientAreaHasTheAskedPlaceAndSizeWhateverTheFrame) {
    for (const char border : {'\0', 'd', 'e', 'f', 'm', 'n', 'o', 'p', 'r', 's'}) {
        SCOPED_TRACE(border);
        // 40 by 10 cells of 8 by 16 pixels make 320 by 160. The border must go around that area
        // and not be taken out of it.
        TestWindow window = TestWindow{"W", static_cast<WindowBorder>(border)}.open();
        EXPECT_EQ(client_size_of(window.handle()), pair(320, 160));
        EXPECT_EQ(screen_origin(window.handle()), pair(100, 100));
        EXPECT_EQ(cells_of(window), pair(40, 10));

        window.change(window_def::height, 15);
        // Column 70 is 70 * 2 = 140 pixels, and height 15 is 15 * 16 = 240.
        window.change(window_def::col, 70);
        EXPECT_EQ(client_size_of(window.handle()), pair(320, 240));
        EXPECT_EQ(screen_origin(window.handle()), pair(140, 100));
        // The next round opens a window of the same name, so this one has to go first.
        call(Function::close_window);
    }
}

TEST(Placement, AScrollBarTakesWholeCellsOutOfTheWindow) {
    TestWindow window = TestWindow{"W"}.size(80, 25).with(window_def::tot_width, 100).open();
    EXPECT_TRUE(has_style(window.handle(), WS_HSCROLL));
    EXPECT_FALSE(has_style(window.handle(), WS_VSCROLL));
    EXPECT_TRUE(window.now()[window_def::horizontal_bar_shown]);
    // The window has 25 * 16 = 400 pixels of height. A bar between 17 and 32 pixels high leaves 23
    // whole rows, and the partly covered row is not counted.
    EXPECT_EQ(cells_of(window), pair(80, 23));
}

TEST(Placement, AMenuBarAndAStatusBarBringNoScrollBar) {
    TestWindow window = TestWindow{"W"}.with(window_def::menu_rows, 1).open();
    // The menu is defined only after the window is open, so the menu bar arrives at
    // display_window; the client area must still hold its 10 rows then.
    ASSERT_EQ(MenuBuilder{"MENU"}.option(11, "Save").define(), rc::ok);
    call(Function::display_window);
    EXPECT_EQ(cells_of(window), pair(40, 10));
    EXPECT_FALSE(has_style(window.handle(), WS_VSCROLL));

    TestWindow framed = TestWindow{"F"}.with(window_def::status_bar).open();
    // The bar must be added below the 10 rows, 10 * 16 = 160 pixels, rather than cover the last of
    // them.
    EXPECT_EQ(client_size_of(framed.handle()).second, 160);
    EXPECT_FALSE(has_style(framed.handle(), WS_VSCROLL));
}

TEST(Placement, CentresOnTheScreenOrInTheOwnerAndKeepsTheFrameInSight) {
    // -9999 for row and column centres on the screen, -9998 in the owner. The tolerance of one
    // pixel allows for halving odd sizes.
    TestWindow main = TestWindow{"MAIN"}.size(60, 20).at(-9999, -9999).open();
    EXPECT_NEAR(centre_of(main.handle()).x, GetSystemMetrics(SM_CXSCREEN) / 2, 1);

    TestWindow child = TestWindow{"CHILD", WindowBorder::popup}.inside(main).at(-9998, -9998).open();
    // The middle of MAIN's client area: 60 by 20 cells are 480 by 320 pixels, half of which is 240
    // by 160.
    const POINT middle = on_screen(main.handle(), {240, 160});
    EXPECT_NEAR(centre_of(child.handle()).x, middle.x, 1);
    EXPECT_NEAR(centre_of(child.handle()).y, middle.y, 1);

    RECT outer{};
    GetWindowRect(TestWindow{"CORNER"}.at(0, 0).open().handle(), &outer);
    // Elsewhere the place is that of the client area, but at 0, 0 this would push the frame off
    // the screen, so here the outer corner is at the origin.
    EXPECT_EQ(pair(outer.left, outer.top), pair(0L, 0L));
}

TEST(Placement, CellsFollowAStockFontAndMayBeZero) {
    TestWindow whole = TestWindow{"A"}.with(window_def::cell_size, cell_units::fixed_font).open();
    TestWindow half = TestWindow{"B"}.with(window_def::cell_size, cell_units::fixed_font);
    half.with(window_def::div_width, 1).open();
    // Comparing the two windows with each other keeps the test independent of how wide the stock
    // font is on this machine.
    EXPECT_EQ(client_size_of(half.handle()).first * 2, client_size_of(whole.handle()).first);

    TestWindow flat = TestWindow{"C", WindowBorder::dialog}.with(window_def::cell_width, 8).open();
    resize_client(flat.handle(), 200, 100);
    // 200 pixels at 8 a column are 25 columns.
    EXPECT_EQ(flat.now()[window_def::width], 25);
}

TEST(Placement, TheFirstSizeCanBeTheLeast) {
    TestWindow window = TestWindow{"W"}.with(window_def::minimum_size).open();
    // 100 by 100 is less than the 320 by 160 the window opened with, so the request is held at the
    // opening size.
    resize_client(window.handle(), 100, 100);
    EXPECT_EQ(client_size_of(window.handle()), pair(320, 160));
}

TEST(SizeChange, ScrollBarsComeAndGoAndTheOriginComesBack) {
    TestWindow window = TestWindow{"W"}.open();
    // 240 pixels show 30 of the 40 columns, which calls for the horizontal bar although the height
    // asked for is still all 10 rows.
    resize_client(window.handle(), 240, 160);
    // The horizontal bar takes the room that the last row needs.
    EXPECT_TRUE(has_style(window.handle(), WS_HSCROLL | WS_VSCROLL));
    // The vertical bar takes width as well, so the columns are counted from the client area that
    // is left and not from the 240 asked for.
    EXPECT_EQ(window.now()[window_def::width], client_size_of(window.handle()).first / 8);

    window.change(window_def::hor_disp, 10);
    resize_client(window.handle(), 280, 100);
    // 280 pixels show 35 of 40 columns, so the origin can be at most 5 and comes back from 10.
    // Otherwise the window would show empty space past the last column.
    EXPECT_EQ(window.now()[window_def::hor_disp], 5);

    // 400 by 200 holds all 40 columns and 10 rows, so neither bar has a reason to stay and the
    // origin returns to 0.
    resize_client(window.handle(), 400, 200);
    EXPECT_FALSE(has_style(window.handle(), WS_HSCROLL));
    EXPECT_FALSE(has_style(window.handle(), WS_VSCROLL));
    EXPECT_EQ(window.now()[window_def::hor_disp], 0);
}

TEST(SizeChange, AVerticalBarStaysForARepeatGroupAndOncePagingHasShownIt) {
    TestWindow repeat = TestWindow{"R"}.with(window_def::sbar_sw, ScrollBars::repeat).open();
    // 400 by 300 is more than the whole 320 by 160, so size alone would give no bar; it is the
    // repeat setting that keeps it.
    resize_client(repeat.handle(), 400, 300);
    EXPECT_TRUE(has_style(repeat.handle(), WS_VSCROLL));
    EXPECT_TRUE(repeat.now()[window_def::vertical_bar_shown]);

    TestWindow paging = TestWindow{"P"}.with(window_def::sbar_sw, ScrollBars::paging).open();
    // At 100 pixels only 6 of the 10 rows fit, which brings the bar up for the first time. Once
    // shown it must stay, even when everything fits again below.
    resize_client(paging.handle(), 320, 100);
    ASSERT_TRUE(has_style(paging.handle(), WS_VSCROLL));
    resize_client(paging.handle(), 400, 300);
    EXPECT_TRUE(has_style(paging.handle(), WS_VSCROLL));
    EXPECT_FALSE(has_style(paging.handle(), WS_HSCROLL));
}

TEST(SizeChange, AWindowOfSplitChildrenOrTabPagesHasNoScrollBarsAndIsAsLargeAsItIsShown) {
    for (const Flag kind : {window_def::size_children_to_fit, window_def::has_tab_control}) {
        // The totals of 100 by 30 exceed the 40 by 10 window and would bring bars in an ordinary
        // one.
        TestWindow window = TestWindow{"W"}.with(kind).with(window_def::tot_width, 100);
        window.with(window_def::tot_height, 30).open();
        EXPECT_FALSE(has_style(window.handle(), WS_HSCROLL) || has_style(window.handle(), WS_VSCROLL));
        resize_client(window.handle(), 240, 96);
        EXPECT_FALSE(has_style(window.handle(), WS_HSCROLL) || has_style(window.handle(), WS_VSCROLL));
        const RecordBuffer& now = window.now();
        // The totals follow the visible size: 240 / 8 = 30 columns and 96 / 16 = 6 rows.
        EXPECT_EQ((pair<int, int>(now[window_def::tot_width], now[window_def::tot_height])), pair(30, 6));
        call(Function::close_window);
    }
}

TEST(SizeChange, ACentredWindowKeepsThePlaceItWasGiven) {
    TestWindow window = TestWindow{"W"}.at(-9999, -9999).open();
    const auto [x, y] = screen_origin(window.handle());
    // The record no longer holds the -9999 that asked for centring but the real place, in units of
    // 2 and 4 pixels.
    EXPECT_EQ((pair<int, int>(window.now()[window_def::col], window.now()[window_def::row])), pair(x / 2, y / 4));
}

TEST(SizeChange, AMinimisedDialogTakesItsOwnerAlong) {
    TestWindow main = TestWindow{"MAIN"}.open();
    TestWindow dialog = TestWindow{"DIALOG", WindowBorder::resizable}.open();
    ShowWindow(dialog.handle(), SW_MINIMIZE);
    EXPECT_TRUE(IsIconic(main.handle()));
    EXPECT_EQ(dialog.now()[window_def::hide_sw], ShowState::minimised);
    // A minimised window has no client area, so it reports 0 by 0 cells; restoring must bring back
    // 40 by 10 and not keep the zeros.
    EXPECT_EQ(cells_of(dialog), pair(0, 0));

    ShowWindow(dialog.handle(), SW_RESTORE);
    EXPECT_FALSE(IsIconic(main.handle()));
    EXPECT_EQ(cells_of(dialog), pair(40, 10));
}

// Until its panel is shown a restored window keeps the "a" of its maximised state, so the steps that bring an
// anchored window back maximised would run again at each minimising of their own.
TEST(SizeChange, AnAnchoredWindowMinimisedBeforeItsPanelIsShownGoesLikeAnyOther) {
    TestWindow window = TestWindow{"A"}.with(window_def::anchored).with(window_def::hide_sw, ShowState::maximised);
    ASSERT_TRUE(IsZoomed(window.open().handle()));
    ShowWindow(window.handle(), SW_MINIMIZE);
    EXPECT_TRUE(IsIconic(window.handle()));
    EXPECT_EQ(window.now()[window_def::hide_sw], ShowState::minimised);
    EXPECT_EQ(cells_of(window), pair(0, 0));
}

TEST(SizeChange, ATransparentWindowIsShownAgainAfterAMoveUnlessItWasHidden) {
    TestWindow hidden = TestWindow{"A"}.with(window_def::colr, colr::greyed);
    hidden.with(window_def::hide_sw, ShowState::hidden).open();
    TestWindow shown = TestWindow{"B"}.with(window_def::colr, colr::greyed).open();
    // The move itself hides the window, and display_window brings it back. The other window was
    // hidden through its own hide_sw, so the same call must leave it alone.
    shown.change(window_def::col, 60);
    EXPECT_FALSE(IsWindowVisible(shown.handle()));
    call(Function::display_window);
    EXPECT_TRUE(IsWindowVisible(shown.handle()));
    EXPECT_FALSE(IsWindowVisible(hidden.handle()));
}

TEST(SizeChange, ChildrenShareTheirParentOnEitherSideOfADivider) {
    TestWindow parent = TestWindow{"PARENT"}.with(window_def::size_children_to_fit).open();
    TestWindow left = TestWindow{"LEFT", WindowBorder::sunken}.inside(parent).at(0, 0).open();
    // Row 0, column 60: the divider begins at 120 pixels and is one column, 8 pixels, wide.
    TestWindow line = TestWindow{"LINE", WindowBorder::vertical_splitter}.inside(parent).at(0, 60).size(1, 10).open();
    TestWindow right = TestWindow{"RIGHT", WindowBorder::sunken}.inside(parent).at(0, 90).open();
    // The parent grows from 320 by 160 to 400 by 200. The divider keeps its place, and the
    // children take what is on either side of it.
    resize_client(parent.handle(), 400, 200);

    const auto stretch = [](TestWindow& child) {
        const RECT place = rectangle_of(child.handle());
        EXPECT_EQ(pair(place.top, place.bottom), pair(0L, 200L));
        return pair<int, int>(place.left, place.right);
    };
    EXPECT_EQ(stretch(left), pair(0, 120));
    EXPECT_EQ(stretch(line), pair(120, 128));
    EXPECT_EQ(stretch(right), pair(128, 400));
    // The new left edge of 128 pixels is column 64 in the record, replacing the 90 it was opened
    // with.
    EXPECT_EQ(right.now()[window_def::col], 64);
}

class Scrolling : public LibraryTest {
protected:
    Scrolling() {
        // TOP in row 5 is visible at first. BOTTOM in row 30 lies below the 10 rows shown and can
        // only be reached by scrolling.
        panel().size(30, 40).entry("TOP").at(5, 2);
        panel().entry("BOTTOM").at(30, 2);
        window_record().set(window_def::bor_type, WindowBorder::main);
        window_record().set(window_def::height, 10);
        window_record().set(window_def::tot_height, 40);
    }
    // Reads the whole definition into window_record() before picking the item, so the record is
    // also fresh for a later set_window_def.
    int window_item(Word item) {
        call(Function::get_window_def, window_record());
        return window_record()[item];
    }
    // Returns a step that checks the record and the control together. With origin 3, TOP must be
    // at (5 - 3) * 16 = 32 pixels, give or take the 4 that a control may be set off from its row.
    auto expect_origin(int row) {
        return [this, row] {
            EXPECT_EQ(window_item(window_def::vert_disp), row);
            EXPECT_NEAR(rectangle("TOP").top, (5 - row) * 16, 4);
        };
    }
};

TEST_F(Scrolling, TheWheelTheBarAndTheCursorMoveThePanelWithItsControls) {
    user().points_at(on_cell(8, 25)).turns_wheel(-3).does(expect_origin(3)).turns_wheel(1).does(expect_origin(2));
    user().does([&] { SendMessageA(window_handle(), WM_VSCROLL, SB_LINEDOWN, 0); }).does(expect_origin(3));
    // Tab moves the cursor to BOTTOM, which lies outside the view, so the panel has to scroll to
    // it; below 160 pixels means within the 10 visible rows.
    user().presses(tab).types("x").presses(enter);
    EXPECT_EQ(converse(), key::enter);
    EXPECT_EQ(value_of("BOTTOM"), "x         ");
    EXPECT_LT(rectangle("BOTTOM").top, 160);
}

TEST_F(Scrolling, SizingAndMovingAreReportedOnlyOnRequestAndKeepTheInput) {
    const auto grow = [&] { resize_client(window_handle(), 400, client_size_of(window_handle()).second + 32); };
    // Without size_sw the resize goes unreported, and "a" and "b" must end up in one value, so the
    // field keeps its text and cursor.
    user().types("a").does(grow).types("b").presses(enter);
    EXPECT_EQ(converse(), key::enter);
    EXPECT_EQ(value_of("TOP"), "ab        ");

    data().set(converse_data::size_sw, YesNo::yes);
    user().does(grow);
    EXPECT_EQ(converse(), key::size);
    // Each grow adds 32 pixels, which is two rows: 10 before, 12 after the unreported one and 14
    // now.
    EXPECT_EQ(window_item(window_def::height), 14);

    const int column = window_item(window_def::col);
    user().does([&] {
        const RECT place = rectangle_of(window_handle());
        SetWindowPos(window_handle(), nullptr, place.left + 20, place.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    });
    EXPECT_EQ(converse(), key::size);
    // A move is reported with the same key as a resize; 20 pixels are 10 column units.
    EXPECT_EQ(window_item(window_def::col), column + 10);
}

TEST_F(Scrolling, AnchoredFieldsMoveOnceForEachChangeOfSize) {
    panel().field("TOP").with(field_def::anchor, anchor_bit::right | anchor_bit::free_left);
    window_record().set(window_def::anchored, true);
    display();
    // The distance in columns from TOP's left edge to the right edge of the window. For a field
    // anchored to the right it must not change, however wide the window gets.
    const auto margin = [&] { return client_size_of(window_handle()).first / 8 - rectangle("TOP").left / 8; };
    const int before = margin();
    // The scroll bar goes, which sizes the window a second time.
    resize_client(window_handle(), 400, 660);
    ASSERT_FALSE(has_style(window_handle(), WS_VSCROLL));
    EXPECT_EQ(margin(), before);

    // Called only to refresh window_record(); without it the next call would send back the size
    // from before the resize.
    window_item(window_def::width);
    window_record().set(window_def::width, 70);
    call(Function::set_window_def, window_record());
    EXPECT_EQ(margin(), before);
}

TEST_F(Scrolling, AnAnchoredWindowComesBackMaximisedWithItsFieldsInPlace) {
    panel().field("TOP").with(field_def::anchor, anchor_bit::right | anchor_bit::free_left);
    window_record().set(window_def::anchored, true);
    display();
    const auto margin = [&] { return client_size_of(window_handle()).first / 8 - rectangle("TOP").left / 8; };
    const int before = margin();
    // Restoring a window that was minimised while maximised makes it maximised again; the second
    // restore below returns it to its normal size.
    for (const int command : {SW_SHOWMAXIMIZED, SW_MINIMIZE, SW_RESTORE}) ShowWindow(window_handle(), command);
    EXPECT_TRUE(IsZoomed(window_handle()));
    EXPECT_EQ(margin(), before);

    ShowWindow(window_handle(), SW_RESTORE);
    EXPECT_FALSE(IsZoomed(window_handle()));
    EXPECT_EQ(margin(), before);
}

TEST(LinkedScrolling, RulersFollowTheirSibling) {
    TestWindow parent = TestWindow{"PARENT"}.open();
    TestWindow wide = TestWindow{"WIDE", WindowBorder::none}.inside(parent).size(20, 1).open();
    TestWindow tall = TestWindow{"TALL", WindowBorder::none}.inside(parent).size(1, 8).open();
    TestWindow sheet = TestWindow{"SHEET", WindowBorder::none}.inside(parent);
    sheet.with(window_def::siblings_scroll_along).open();
    // now() refreshes the record first, so set_window_def changes only the items set here.
    sheet.now().set(window_def::hor_disp, 4);
    sheet.with(window_def::vert_disp, 6).with(window_def::sbar_sw, ScrollBars::scroll);
    call(Function::set_window_def, sheet.record());
    // WIDE is one row high and takes only the horizontal origin; TALL is one column wide and takes
    // only the vertical one.
    EXPECT_EQ(pair(wide.now()[window_def::hor_disp], wide.now()[window_def::vert_disp]),
              (pair<int16_t, int16_t>(4, 0)));
    EXPECT_EQ(pair(tall.now()[window_def::hor_disp], tall.now()[window_def::vert_disp]),
              (pair<int16_t, int16_t>(0, 6)));
}

} // namespace
} // namespace wyn::test
