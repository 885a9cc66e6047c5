/*
 * Drives the window table through the library's calls: a test fills a window_def record, passes it
 * to call() and then compares the return code, the table's order and a freshly fetched record. The
 * tests share the library's state with the calls, above all the table and `current`, which holds
 * the window and panel that calls without a name work on. So the order of opening and activating
 * windows matters: it decides both which window is current and which id a window has. Later tests
 * put panels into a library file and check what a window takes from its panel.
 */
#include "core/panels/current.h"
#include "core/panels/object_head.h"
#include "core/text/text.h"
#include "core/window_table/window_table.h"
#include "tests/support/library_test.h"

namespace wyn::test {
namespace {

// Gives a 40 by 10 window record that a test may still change before it opens it. Ids are handed
// out from 1 in order of opening, so `owner` is the id of a window opened earlier, or the window's
// own coming id; 0 names no owner.
RecordBuffer hidden_window(Name name, int owner = 0) {
    RecordBuffer record{window_def::layout};
    record.set(window_def::name, name);
    record.set(window_def::ownr_id, owner);
    record.set(window_def::width, 40);
    record.set(window_def::height, 10);
    record.set(window_def::hide_sw, ShowState::no_window);
    return record;
}

// The record is a temporary, so whatever the call writes back into it is lost. Tests that look at
// the answer, such as a changed name, keep a record of their own and call open_window themselves.
ReturnCode open_hidden(Name name, int owner = 0) { return call(Function::open_window, hidden_window(name, owner)); }

// Looks the window up by name alone, in a new record, so that the values come from the table and
// not from the record that opened it. A failed lookup is reported but does not stop the test, and
// the record is returned as it then stands.
RecordBuffer fetched(Name name) {
    RecordBuffer record{window_def::layout};
    record.set(window_def::name, name);
    EXPECT_EQ(call(Function::get_window_def, record), rc::ok);
    return record;
}

// Runs the names together in table order, front first. A newly opened window goes to the front, so
// opening "A" and then "B" gives "BA".
std::string table_order() {
    std::string names;
    for (const Window& window : all_windows()) names += trimmed(window[window_def::name].text());
    return names;
}

using WindowTable = LibraryTest;

TEST_F(WindowTable, OpeningFillsInTheDefaults) {
    const RecordBuffer record = hidden_window("A");
    // A cell height without a cell width does not count: both are replaced by the default 8 by 16,
    // so the 20 is expected to come back as 16.
    record.set(window_def::cell_height, 20);
    ASSERT_EQ(call(Function::open_window, record), rc::ok);
    EXPECT_EQ(record[window_def::cell_width], 8);
    EXPECT_EQ(record[window_def::cell_height], 16);
    // The defaults are written into the caller's record, but the new id is not. It shows only when
    // the window is fetched, as 1 below.
    EXPECT_EQ(record[window_def::window_id], 0);

    const RecordBuffer stored = fetched(Name{});
    EXPECT_EQ(stored[window_def::window_id], 1);
    // The total size was never set; it follows the width and height that were.
    EXPECT_EQ(stored[window_def::tot_width], 40);
    EXPECT_EQ(stored[window_def::tot_height], 10);
    EXPECT_EQ(stored[window_def::init_sw], InitState::pending);

    // The other way round, a width without a height keeps its width, and only the height is filled
    // in.
    const RecordBuffer no_height = hidden_window("B");
    no_height.set(window_def::cell_width, 6);
    ASSERT_EQ(call(Function::open_window, no_height), rc::ok);
    EXPECT_EQ(fetched("B")[window_def::cell_height], 16);
}

TEST_F(WindowTable, RefusesATakenNameWithoutLeavingATrace) {
    open_hidden("A");
    open_hidden("B");
    const RecordBuffer again = hidden_window("A");
    // Toolbar rows make an open take two entries instead of one, as the test of the full table
    // shows. Refusing the name must therefore leave neither of them behind, nor make another
    // window current.
    again.set(window_def::toolbar_rows, 32);
    EXPECT_EQ(call(Function::open_window, again), rc::not_found);
    EXPECT_EQ(table_order(), "BA");
    EXPECT_EQ(current.window, find_window("B"));
}

TEST_F(WindowTable, RenamesADuplicateWhenConfiguredTo) {
    // With this setting a taken name is replaced instead of refused. The new name is "winid" and
    // the new window's id in three digits: "A" has id 1, so the second window becomes "winid002",
    // and the caller reads that name in its own record.
    configure("DUP", "1");
    open_hidden("A");
    const RecordBuffer again = hidden_window("A");
    EXPECT_EQ(call(Function::open_window, again), rc::ok);
    EXPECT_EQ(again[window_def::name], Name{"winid002"});
    EXPECT_EQ(table_order(), "winid002A");
}

// The name it is given may be one that the program chose for a window of its own.
TEST_F(WindowTable, ADuplicateRenamedAsAnotherWindowLeavesThatWindowItsEntry) {
    configure("DUP", "1");
    open_hidden("A");
    // This window has id 2, but bears the name that the third window will be given.
    open_hidden("winid003");
    const RecordBuffer again = hidden_window("A");
    again.set(window_def::width, 50);
    ASSERT_EQ(call(Function::open_window, again), rc::ok);
    EXPECT_EQ(again[window_def::name], Name{"winid003"});
    // Both entries stand in the table under one name, the newer in front.
    EXPECT_EQ(table_order(), "winid003winid003A");

    // The shared name can't tell the two apart, so the older one is fetched by its id. Its width
    // of 40, against 50 for the newer, proves that its entry was not overwritten.
    const RecordBuffer earlier{window_def::layout};
    earlier.set(window_def::window_id, 2);
    ASSERT_EQ(call(Function::get_window_def, earlier), rc::ok);
    EXPECT_EQ(earlier[window_def::width], 40);
}

TEST_F(WindowTable, GivesTheLowestFreeIdAndNoneTwice) {
    // The table holds 100 windows. This fills it with ids 1 to 100, so the next open has to fail.
    for (int id = 1; id <= 100; ++id) ASSERT_EQ(open_hidden(std::to_string(id).c_str()), rc::ok);
    EXPECT_EQ(open_hidden("MORE"), rc::not_found);
    // close_window takes the current window, so window 7 has to be made current first.
    call_named(Function::activate_internal, "7");
    call(Function::close_window);

    // One entry is free now, but a window with toolbar rows needs two. The refusal must give back
    // the entry it may already have taken, or the plain open after it would fail as well or get an
    // id other than 7.
    const RecordBuffer needs_two = hidden_window("MORE");
    needs_two.set(window_def::toolbar_rows, 32);
    EXPECT_EQ(call(Function::open_window, needs_two), rc::not_found);
    ASSERT_EQ(open_hidden("MORE"), rc::ok);
    EXPECT_EQ(fetched("MORE")[window_def::window_id], 7);
}

TEST_F(WindowTable, ActivationOrdersTheTableAndCarriesThePanel) {
    open_hidden("C");
    // The panel belongs to the window that is current at this moment, "C". "B" and "A" stay
    // without one.
    panel().define();
    open_hidden("B");
    open_hidden("A");
    call(Function::deactivate_window);
    // The order was "ABC". Deactivating sends the current window to the end and makes the next one
    // current.
    EXPECT_EQ(table_order(), "BCA");
    EXPECT_EQ(current.window, find_window("B"));

    EXPECT_EQ(call_named(Function::activate_window, "C"), rc::ok);
    // Activating moves "C" to the front and leaves the others in their order, and the panel
    // defined in it becomes current with it.
    EXPECT_EQ(table_order(), "CBA");
    EXPECT_EQ(current.panel.name(), Name{"MAIN"});
    // A name that is not in the table must change nothing: "C" is still current after all three
    // calls.
    for (const Function code : {Function::activate_window, Function::activate_internal, Function::bring_to_foreground})
        EXPECT_EQ(call_named(code, "NONE"), rc::not_found);
    EXPECT_EQ(current.window, find_window("C"));

    // "A" has no panel, so the one of "C" must not stay current.
    call_named(Function::activate_internal, "A");
    EXPECT_FALSE(current.panel);
}

TEST_F(WindowTable, DeactivatingLeavesNoPanelOfAnotherWindowCurrent) {
    open_hidden("B");
    open_hidden("A");
    panel().define();
    ASSERT_EQ(current.panel.name(), Name{"MAIN"});
    // "A", which has the panel, goes behind "B", which has none. With two windows, the second call
    // brings "A" back to the front together with its panel.
    call(Function::deactivate_window);
    EXPECT_EQ(current.window, find_window("B"));
    EXPECT_FALSE(current.panel);
    call(Function::deactivate_window);
    EXPECT_EQ(current.panel.name(), Name{"MAIN"});
}

TEST_F(WindowTable, ClosingTakesOwnedWindowsAndAllTheyLoaded) {
    // The ids are 1 to 4 in this order. "B" belongs to 1 and "C" to 2, so closing "A" has to
    // follow the chain from "A" to "B" to "C", and must come to an end although "A" also names
    // itself. "D" has no owner and stays.
    open_hidden("A", 1); // its own owner
    panel().define();
    MenuBuilder{"FIRST"}.option(1, "a").define();
    MenuBuilder{"SECOND"}.option(1, "b").define();
    open_hidden("B", 1);
    open_hidden("C", 2);
    open_hidden("D");
    // "D" was opened last and is current, so "A" must be made current before the close.
    call_named(Function::activate_window, "A");

    EXPECT_EQ(call(Function::close_window), rc::ok);
    EXPECT_EQ(table_order(), "D");
    // The panel and both menus belonged to "A", and "D" loaded nothing, so no object may be left.
    EXPECT_FALSE(next_object());
    EXPECT_EQ(call(Function::close_window), rc::ok);
    // The close before this one took "D", the last window. With an empty table both closing and
    // clearing answer not_found.
    EXPECT_EQ(call(Function::close_window), rc::not_found);
    EXPECT_EQ(call(Function::clear_window), rc::not_found);
}

// Only a toolbar parent goes with its child; an owner of the program's own stays open, whatever TOOLBAR-ROWS says.
TEST_F(WindowTable, ClosingAWindowMarkedAsHavingAToolbarLeavesAnOwnerThatIsNoToolbarParent) {
    open_hidden("A");
    open_hidden("B", 1);
    const RecordBuffer marked = fetched("B");
    // The value is set after the window was opened, so no toolbar parent was made for it. "A",
    // with id 1, is an ordinary owner.
    marked.set(window_def::toolbar_rows, -1);
    ASSERT_EQ(call(Function::set_window_def, marked), rc::ok);
    ASSERT_EQ(call_named(Function::activate_internal, "B"), rc::ok);

    EXPECT_EQ(call(Function::close_window), rc::ok);
    EXPECT_EQ(table_order(), "A");
    EXPECT_EQ(current.window, find_window("A"));
}

TEST_F(WindowTable, ATitleGrowsItsEntryWithoutDisturbingOthers) {
    open_hidden("B");
    open_hidden("A");
    RecordBuffer record = fetched("A");
    // The stored length is one more than the text, so 601 characters are expected back as 602.
    record.assign(window_def::title, std::string(601, 'x'));
    EXPECT_EQ(call(Function::set_window_def, record), rc::ok);
    // Brings "B" to the front, so that the reads below have to find "A" behind it by its id.
    call_named(Function::activate_window, "B");

    // Window 2 is "A", read into a record with room for that much title.
    const auto fetched_into = [&](size_t room) {
        RecordBuffer into{window_def::layout};
        into.resize(Part::variable, room);
        // The length is cleared first, so that the length found afterwards is the one the call
        // reported.
        into.set(window_def::title.length(), 0);
        into.set(window_def::window_id, 2);
        EXPECT_EQ(call(Function::get_window_def, into), rc::ok);
        return into;
    };
    // With room to spare, the call reports the 602 bytes that are in use and not the 1000 there is
    // room for.
    const RecordBuffer whole = fetched_into(1000);
    EXPECT_EQ(whole[record_head::var_len], 602);
    EXPECT_EQ(whole[window_def::title], std::string(601, 'x'));
    // "A" needed more room for its title; the entry of "B" must have come through that unchanged.
    EXPECT_EQ(fetched("B")[window_def::width], 40);

    // It is told no more title than its area holds.
    const RecordBuffer narrow = fetched_into(10);
    EXPECT_EQ(narrow[record_head::var_len], 10);
    EXPECT_EQ(narrow[window_def::title.length()], 10);

    record.assign(window_def::title, "short");
    call(Function::set_window_def, record);
    // An entry keeps the room it has grown to: after the short title it still has 602 bytes, and
    // what follows the text is padding that trimmed() takes off.
    EXPECT_EQ(find_window("A").part(Part::variable).size(), 602u);
    EXPECT_EQ(trimmed(as_text(find_window("A").part(Part::variable))), "short");
}

TEST_F(WindowTable, TouchesOnlyWhatAShortRecordHas) {
    open_hidden("A");
    RecordBuffer record{window_def::layout};
    record.resize(Part::variable, 0); // TITLE-LEN still claims 80
    // The character and numeric parts are cut as well, so the calls have to go by the size of each
    // part in the record and not by the full layout.
    record.resize(Part::character, 8);
    record.resize(Part::numeric, 10);
    const Guarded guarded{record.all_bytes()};
    ASSERT_EQ(call(Function::get_window_def, guarded.address()), rc::ok);
    // Raises the fetched width from 40 to 42, so that the second call has one change to carry into
    // the table.
    RecordView::of(guarded.address()).add(window_def::width, 2);
    EXPECT_EQ(call(Function::set_window_def, guarded.address()), rc::ok);
    EXPECT_EQ(fetched("A")[window_def::width], 42);
    // The height was not changed and must still be 10 after a record this short was written back.
    EXPECT_EQ(fetched("A")[window_def::height], 10);
}

TEST_F(WindowTable, DefiningAnUnknownWindowOnlyAddsItsEntry) {
    open_hidden("A");
    const RecordBuffer record = hidden_window("NEW");
    record.set(window_def::window_id, 7);
    // Even a record that asks for a visible window makes none here: the entry's handle stays 0,
    // and the id of 7 is not taken over but stored as 0.
    record.set(window_def::hide_sw, ShowState::normal);
    EXPECT_EQ(call(Function::set_window_def, record), rc::ok);

    // The entry is added behind the current window: this is "A" followed by "NEW".
    EXPECT_EQ(table_order(), "ANEW");
    EXPECT_EQ(current.window, find_window("A"));
    EXPECT_EQ(fetched("NEW")[window_def::window_id], 0);
    EXPECT_EQ(find_window("NEW")[window_def::handle], 0u);
    // The bare entry already holds the name, so opening a window under it is refused like a
    // duplicate.
    EXPECT_EQ(open_hidden("NEW"), rc::not_found);
}

TEST_F(WindowTable, TheWindowFollowsItsDefinition) {
    panel().size(40, 10).entry("NAME");
    display();
    const HWND handle = window_handle();
    // The call can therefore find the window only by its name.
    RecordBuffer record = window_record(); // never fetched: it has no id and no handle
    record.set(window_def::width, 50);
    record.set(window_def::title, "Renamed");
    record.set(window_def::hide_sw, ShowState::hidden);
    EXPECT_EQ(call(Function::set_window_def, record), rc::ok);

    RECT client;
    GetClientRect(handle, &client);
    // A client area starts at 0, so its right edge is its width: 50 columns of 8 pixels.
    EXPECT_EQ(client.right, 50 * 8);
    EXPECT_EQ(text_of(handle), "Renamed");
    // Hiding keeps the window itself, which is destroyed only by the close below, along with its
    // panel.
    EXPECT_FALSE(IsWindowVisible(handle));
    call(Function::close_window);
    EXPECT_FALSE(IsWindow(handle));
    EXPECT_FALSE(next_object());
}

TEST_F(WindowTable, AWindowShownLateHasItsMenu) {
    open_hidden("MAIN");
    // The menu is defined while the window has not been shown. Showing it later has to attach a
    // menu that was there first.
    MenuBuilder{"MENU"}.option(1, "One").define();
    const RecordBuffer record = fetched("MAIN");
    record.set(window_def::hide_sw, ShowState::shown);
    call(Function::set_window_def, record);
    EXPECT_TRUE(IsWindowVisible(window_handle()));
    EXPECT_EQ(GetMenuItemCount(GetMenu(window_handle())), 1);
    // A window set to `shown` reports `normal` from then on.
    EXPECT_EQ(fetched("MAIN")[window_def::hide_sw], ShowState::normal);
}

TEST_F(WindowTable, AWindowTakesItsLooksFromItsPanel) {
    create_file("app.pan");
    MenuBuilder{"MENU"}.option(1, "One").write();
    panel().size(30, 8).title(std::string(250, 't')).menu("MENU").with(panel_def::row, 10).with(panel_def::col, 25);
    panel().with(panel_def::win_bor_type, WindowBorder::dialog).with(panel_def::clip_children).write();

    // The record names only a panel and no window; the window is then found under the panel's
    // name.
    const RecordBuffer record{window_def::layout};
    record.set(window_def::panel_name, "MISSING");
    EXPECT_EQ(call(Function::open_window, record), rc::not_found);
    // The failed open must leave no entry, and the same record can be used again with a panel that
    // exists.
    EXPECT_EQ(table_order(), "");
    record.set(window_def::panel_name, "MAIN");
    ASSERT_EQ(call(Function::open_window, record), rc::ok);

    const RecordBuffer window = fetched("MAIN");
    EXPECT_EQ(window[window_def::width], 30);
    EXPECT_EQ(window[window_def::bor_type], WindowBorder::dialog);
    EXPECT_TRUE(window[window_def::clip_children]);
    // The panel was written with row 10, but stands at row 0 once it is inside its window.
    EXPECT_EQ(current.panel[panel_def::row], 0);
    // Of the title's 250 characters the window shows 200.
    EXPECT_EQ(text_of(window_handle()), std::string(200, 't'));
    EXPECT_EQ(GetMenuItemCount(GetMenu(window_handle())), 1);
}

// A program at work on a panel that is not its window's own goes on with it after asking in vain for a
// panel's window; closing the half-made window as CLOSE-WINDOW does would make the window's own panel current.
TEST_F(WindowTable, AWindowRefusedForAMissingPanelLeavesTheProgramItsPanel) {
    open_hidden("A");
    panel().define();
    // Two entries set this panel apart from "MAIN", which has no fields, so the tab count tells
    // which panel the program is at work on.
    PanelBuilder other{"OTHER"};
    other.entry("ONE");
    other.entry("TWO");
    other.define();
    // Makes "MAIN" the window's own panel again. Fetching the definition of "OTHER" then turns the
    // program's work to that panel without activating it, which the count of 2 confirms before the
    // real test starts.
    ASSERT_EQ(call_named(Function::activate_panel, "MAIN"), rc::ok);
    RecordBuffer asked{panel_def::layout};
    asked.set(panel_def::name, "OTHER");
    ASSERT_EQ(call(Function::get_panel_def, asked), rc::ok);
    ASSERT_EQ(call(Function::get_tab_count), 2);

    const RecordBuffer record{window_def::layout};
    record.set(window_def::panel_name, "MISSING");
    EXPECT_EQ(call(Function::open_window, record), rc::not_found);
    EXPECT_EQ(current.window, find_window("A"));
    // Still 2, so the refused open did not turn the program back to "MAIN".
    EXPECT_EQ(call(Function::get_tab_count), 2);
}

// Each of the panel's window options lands on its own bit of the window, and on no other. The builder's
// default of 3-D effects is taken away, so that the panel has the one option alone.
TEST_F(WindowTable, APanelsWindowOptionsBecomeTheWindows) {
    struct Case {
        Flag on_panel;
        Flag on_window;
    };
    constexpr Case cases[] = {
        {panel_def::text_autosize, window_def::text_autosize},
        {panel_def::text_no_title_bar, window_def::text_no_title_bar},
        {panel_def::text_no_system_menu, window_def::text_no_system_menu},
        {panel_def::text_ignore_cell_size, window_def::text_ignore_cell_size},
        {panel_def::text_no_top_border, window_def::text_no_top_border},
        {panel_def::no_visibility_adjustment, window_def::no_visibility_adjustment},
        {panel_def::use_3d_effects, window_def::use_3d_effects},
        {panel_def::size_children_to_fit, window_def::size_children_to_fit},
        {panel_def::minimum_window_size, window_def::minimum_size},
        {panel_def::position_in_pixels, window_def::position_in_pixels},
        {panel_def::window_help, window_def::context_help},
        {panel_def::clip_children, window_def::clip_children},
        {panel_def::toolbar_sunken_border, window_def::toolbar_sunken_border},
        {panel_def::anchor_fields, window_def::anchored},
    };
    create_file("app.pan");
    int number = 0;
    for (const Case& c : cases) {
        const std::string name = "P" + std::to_string(++number);
        // The options byte must be cleared before the case's flag is set, because the flag may lie
        // in that same byte and would be wiped out by the opposite order.
        PanelBuilder{name.c_str()}.with(panel_def::more_options, 0).with(c.on_panel).write();
        const RecordBuffer record{window_def::layout};
        record.set(window_def::panel_name, name.c_str());
        record.set(window_def::hide_sw, ShowState::no_window);
        ASSERT_EQ(call(Function::open_window, record), rc::ok) << name;

        const RecordBuffer window = fetched(name.c_str());
        for (const Byte options : {window_def::opts_sw, window_def::more_options, window_def::options_3}) {
            // The byte that holds the expected flag must equal its mask exactly, and the two
            // others must be 0. A flag that lands on a wrong bit, or on a second one, fails either
            // way.
            const int expected = options.offset == c.on_window.offset ? c.on_window.mask : 0;
            EXPECT_EQ(window[options], expected) << name << " byte " << options.offset;
        }
        // None of these options has a say in how the window is shown or in its scroll bars, so the
        // caller's choice and the default remain.
        EXPECT_EQ(window[window_def::hide_sw], ShowState::no_window) << name;
        EXPECT_EQ(window[window_def::sbar_sw], ScrollBars::automatic) << name;
        call(Function::close_window);
    }
}

// A popup menu panel and a hidden one change how the window is shown, whatever the caller asked; the
// hidden one wins. A repeat that scrolls with the window's bar sets its scroll bars.
TEST_F(WindowTable, APanelsOptionsDecideHowItsWindowIsShown) {
    struct Case {
        std::vector<Flag> on_panel;
        ShowState show;
        ScrollBars bars;
    };
    const Case cases[] = {
        {{panel_def::popup_menu}, ShowState::popup_menu, ScrollBars::automatic},
        {{panel_def::hide}, ShowState::hidden, ScrollBars::automatic},
        {{panel_def::popup_menu, panel_def::hide}, ShowState::hidden, ScrollBars::automatic},
        {{panel_def::vertical_scroll_repeat}, ShowState::no_window, ScrollBars::repeat},
    };
    create_file("app.pan");
    int number = 0;
    for (const Case& c : cases) {
        const std::string name = "P" + std::to_string(++number);
        PanelBuilder panel{name.c_str()};
        for (const Flag flag : c.on_panel) panel.with(flag);
        panel.write();
        const RecordBuffer record{window_def::layout};
        record.set(window_def::panel_name, name.c_str());
        // The caller asks for the same thing in each case. Only the last panel says nothing about
        // showing, so only there does no_window survive.
        record.set(window_def::hide_sw, ShowState::no_window);
        ASSERT_EQ(call(Function::open_window, record), rc::ok) << name;

        const RecordBuffer window = fetched(name.c_str());
        EXPECT_EQ(window[window_def::hide_sw], c.show) << name;
        EXPECT_EQ(window[window_def::sbar_sw], c.bars) << name;
        call(Function::close_window);
    }
}

TEST_F(WindowTable, ClearingKeepsTheWindowButNotItsPanels) {
    panel().entry("NAME");
    display();
    const HWND entry = control("NAME");
    // The window stays open, but its controls are destroyed, its panel can no longer be activated
    // and its entry names no panel.
    EXPECT_EQ(call(Function::clear_window), rc::ok);
    EXPECT_FALSE(IsWindow(entry));
    EXPECT_TRUE(IsWindow(window_handle()));
    EXPECT_EQ(call_named(Function::activate_panel, "MAIN"), rc::not_found);
    EXPECT_TRUE(fetched("MAIN")[window_def::panel_name].empty());
}

} // namespace
} // namespace wyn::test
