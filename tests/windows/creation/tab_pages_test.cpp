#include "core/window_table/window_table.h"
#include "tests/support/library_test.h"
#include "tests/support/test_window.h"
#include "windows/context/handles.h"

#include <commctrl.h>

namespace wyn::test {
namespace {

class TabPages : public LibraryTest {
protected:
    TabPages() {
        panel().entry("NAME");
        second.panel().entry("CITY");
    }
    void open_pages() {
        owner.size(60, 20).open();
        for (Conversation* page : {&second, static_cast<Conversation*>(this)}) {
            page->window_record().set(window_def::bor_type, WindowBorder::tab);
            page->window_record().set(window_def::ownr_id, owner.now()[window_def::window_id]);
            page->display();
        }
    }
    HWND tabs() { return FindWindowExA(owner.handle(), nullptr, WC_TABCONTROLA, nullptr); }
    Place on_tab(int index) {
        return [this, index] {
            RECT place{};
            TabCtrl_GetItemRect(tabs(), index, &place);
            return on_screen(tabs(), {place.left + 8, place.top + 8});
        };
    }

    TestWindow owner{"OWNER"};
    Conversation second{"SECOND"};
};

TEST_F(TabPages, ChoosingATabSwitchesToItsPage) {
    open_pages();
    ASSERT_EQ(TabCtrl_GetItemCount(tabs()), 2);
    user().clicks(on_tab(0)).does([&] { EXPECT_EQ(TabCtrl_GetCurSel(tabs()), 1); }).presses(enter);
    EXPECT_EQ(converse(), key::enter);

    data().set(converse_data::switch_sw, SwitchMode::report);
    user().clicks(on_tab(0));
    EXPECT_EQ(converse(), key::switch_window);
    EXPECT_EQ(data()[converse_data::next_panel], Name{"SECOND"});
    call_named(Function::activate_window, "SECOND");
    user().clicks(second.on("CITY")).types("Rome").presses(enter);
    EXPECT_EQ(second.converse(), key::enter);
    EXPECT_EQ(second.value_of("CITY"), "Rome      ");
}

TEST_F(TabPages, PagesFollowTheOwnersSizeAndTheLastTakesTheControlAlong) {
    open_pages();
    const int width = client_size_of(window_handle()).first;
    owner.change(window_def::width, 70);
    EXPECT_EQ(client_size_of(window_handle()).first, width + 80);

    call(Function::close_window);
    EXPECT_EQ(TabCtrl_GetCurSel(tabs()), 0);
    EXPECT_TRUE(IsWindowVisible(second.window_handle()));
    call(Function::close_window);
    EXPECT_EQ(tabs(), nullptr);
    EXPECT_FALSE(owner.now()[window_def::has_tab_control]);
}

// Even where the cursor is not to scroll the window that it is in, the owner of a page does not follow it.
TEST_F(TabPages, APageMakesItsOwnerScrollNoMoreThanItself) {
    configure("NCS", "1");
    panel().size(60, 40).custom("LOW").at(30, 2);
    window_record().set(window_def::height, 10);
    window_record().set(window_def::tot_height, 40);
    open_pages();
    const RecordBuffer page{window_def::layout};
    call(Function::get_window_def, page);
    ASSERT_LT(page[window_def::height], page[window_def::tot_height]);
    user().presses(tab).presses(enter);
    EXPECT_EQ(converse(), key::enter);
    EXPECT_EQ(data()[converse_data::last_fld_id], id_of("LOW"));
    EXPECT_EQ(owner.now()[window_def::vert_disp], 0);
}

TEST_F(TabPages, TheTabsCanHaveTheirTurnInTheTabOrder) {
    configure("TAB", "3");
    open_pages();
    EXPECT_TRUE(has_style(tabs(), TCS_MULTILINE));
    data().set(converse_data::switch_sw, SwitchMode::report);
    user().presses(tab).does([&] { EXPECT_EQ(GetFocus(), tabs()); });
    user().presses(tab).does([&] { EXPECT_EQ(GetFocus(), control("NAME")); });
    user().presses(tab).presses(left_arrow);
    EXPECT_EQ(converse(), key::switch_window);
}

// From the tabs, the keys that leave them reach the page also when its field is one that the library draws itself.
TEST_F(TabPages, TheTabsHandTheCursorBackToADrawnField) {
    configure("TAB", "3");
    panel().field("NAME").with(field_def::ctrl_type, ControlKind::custom);
    open_pages();
    user().presses(tab).does([&] { EXPECT_EQ(GetFocus(), tabs()); });
    user().presses(tab).does([&] { EXPECT_NE(GetFocus(), tabs()); }).types("Bo").presses(enter);
    EXPECT_EQ(converse(), key::enter);
    EXPECT_EQ(value_of("NAME"), "Bo        ");
}

// The panel of the page that makes the tab control chooses how its tabs look; each page clips its own children.
TEST_F(TabPages, APagesPanelStylesTheTabsAndItsPage) {
    create_file("app.pan");
    PanelBuilder{"PAGE1"}
        .with(panel_def::win_bor_type, WindowBorder::tab)
        .with(panel_def::tabs_multi_line)
        .with(panel_def::tabs_bottom_right)
        .with(panel_def::clip_children)
        .write();
    PanelBuilder{"PAGE2"}.with(panel_def::win_bor_type, WindowBorder::tab).write();
    owner.size(60, 20).open();
    for (const Name name : {Name{"PAGE1"}, Name{"PAGE2"}}) {
        const RecordBuffer record{window_def::layout};
        record.set(window_def::panel_name, name);
        record.set(window_def::ownr_id, owner.now()[window_def::window_id]);
        ASSERT_EQ(call(Function::open_window, record), rc::ok);
    }
    EXPECT_TRUE(has_style(tabs(), TCS_MULTILINE | TCS_BOTTOM | TCS_FOCUSNEVER | WS_CLIPCHILDREN));
    EXPECT_FALSE(has_style(tabs(), TCS_VERTICAL));
    EXPECT_TRUE(has_style(wyn::window_handle(find_window("PAGE1")), WS_CLIPCHILDREN));
    EXPECT_FALSE(has_style(wyn::window_handle(find_window("PAGE2")), WS_CLIPCHILDREN));
}

TEST_F(TabPages, AProgramCanHandleThePagesOfAStripItself) {
    panel().with(panel_def::tabs_manual);
    open();
    TestWindow strip = TestWindow{"STRIP", WindowBorder::tab}.with(window_def::ownr_id, 1).at(10, 10).open();
    ASSERT_EQ(class_of(strip.handle()), WC_TABCONTROLA);
    EXPECT_EQ(rectangle_of(strip.handle()).top, 40);
    TestWindow one = TestWindow{"ONE", WindowBorder::tab}.inside(strip).open();
    TestWindow two = TestWindow{"TWO", WindowBorder::tab}.inside(strip).open();
    EXPECT_EQ(client_size_of(two.handle()), std::pair(0, 0));

    EXPECT_EQ(two.with(window_def::title_rows, -1).now()[window_def::menu_rows], 2);
    strip.with(window_def::title_rows, -1).with(window_def::menu_rows, 1);
    EXPECT_EQ(strip.now()[window_def::menu_name], Name{"ONE"});
}

// With several rows of tabs too, the pages only stand for their tabs: grown to the page area they would lie
// over the program's own fields.
TEST_F(TabPages, ThePagesOfAStripThatTheProgramHandlesStayWithoutSizeUnderSeveralRowsOfTabs) {
    configure("TAB", "2");
    panel().with(panel_def::tabs_manual);
    open();
    TestWindow strip = TestWindow{"STRIP", WindowBorder::tab}.with(window_def::ownr_id, 1).at(10, 10).open();
    ASSERT_TRUE(has_style(strip.handle(), TCS_MULTILINE));
    TestWindow one = TestWindow{"ONE", WindowBorder::tab}.inside(strip).open();
    TestWindow two = TestWindow{"TWO", WindowBorder::tab}.inside(strip).open();
    EXPECT_EQ(client_size_of(one.handle()), std::pair(0, 0));
    EXPECT_EQ(client_size_of(two.handle()), std::pair(0, 0));
}

// The strip stands where the program put it, and its owner does not lay it out as the holder of pages.
TEST_F(TabPages, AStripThatTheProgramHandlesStaysWhereItWasPutWhenItsOwnerIsResized) {
    panel().with(panel_def::tabs_manual);
    window_record().set(window_def::bor_type, WindowBorder::resizable);
    open();
    TestWindow strip = TestWindow{"STRIP", WindowBorder::tab}.with(window_def::ownr_id, 1).at(10, 10).open();
    TestWindow{"ONE", WindowBorder::tab}.inside(strip).open();
    const RECT before = rectangle_of(strip.handle());
    SetWindowPos(window_handle(), nullptr, 0, 0, 700, 500, SWP_NOMOVE | SWP_NOZORDER);

    const RECT after = rectangle_of(strip.handle());
    EXPECT_EQ(std::pair(after.left, after.top), std::pair(before.left, before.top));
    EXPECT_EQ(std::pair(after.right, after.bottom), std::pair(before.right, before.bottom));
    const RecordBuffer main{window_def::layout};
    main.set(window_def::window_id, 1);
    call(Function::get_window_def, main);
    EXPECT_FALSE(main[window_def::has_tab_control]);
}

// A program may open the owner with the bit that marks a holder of pages already set.
TEST_F(TabPages, AnOwnerThatComesMarkedAsAHolderOfPagesStillGetsItsTabs) {
    owner.with(window_def::has_tab_control, true);
    open_pages();
    ASSERT_NE(tabs(), nullptr);
    EXPECT_EQ(TabCtrl_GetItemCount(tabs()), 2);
}

} // namespace
} // namespace wyn::test
