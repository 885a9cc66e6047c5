#include "core/panels/current.h"
#include "core/window_table/window_table.h"
#include "tests/support/definitions.h"
#include "tests/support/library_test.h"
#include "tests/support/test_window.h"

namespace wyn::test {
namespace {

constexpr int toolbar_height = 32;

class Toolbar : public LibraryTest {
protected:
    Toolbar() {
        tools.cell(1, 1).size(320, toolbar_height).with(panel_def::row, 0).with(panel_def::col, 0);
        tools.button("Save", key::f2).at(4, 4).size(60, 24);
        tools.button("Help", key::f1).at(4, 70).size(60, 24);
        panel().size(40, 10).entry("NAME").length(5);
        panel().entry("CITY").length(5);
    }

    void open_from_panel() {
        create_file("app.pan");
        tools.write();
        panel().with(panel_def::toolbar_name, "TOOLS").with(panel_def::row, 12).write();
        const RecordBuffer record{window_def::layout};
        record.set(window_def::panel_name, "MAIN");
        ASSERT_EQ(call(Function::open_window, record), rc::ok);
    }

    KeyCode converse_loaded() {
        EXPECT_EQ(call(Function::converse_panel, data().address()), rc::ok);
        user().lets_go();
        return data()[converse_data::key];
    }

    HWND frame() const { return GetParent(window_handle()); }
    Place on_tool(const char* caption) const {
        return [=, this] { return centre_of(window_titled(caption, frame())); };
    }
    // Where the program's window begins and ends in its parent, in pixels.
    std::pair<int, int> top_and_bottom() const {
        const RECT place = rectangle_of(window_handle());
        return {place.top, place.bottom};
    }

    // A toolbar field with an initial value of its own, while the program's NAME holds another.
    std::string echo_shown() {
        tools.entry("ECHO").at(4, 140).length(5).size(80, 22).offset(0).initial("own");
        open_from_panel();
        set_value("NAME", "Ada");
        data().set(converse_data::wait_sw, WaitMode::no_input);
        converse_loaded();
        dispatch_waiting_messages();
        return text_of(GetDlgItem(frame(), 1000 + tools.field("ECHO").id()));
    }

    PanelBuilder tools{"TOOLS"};
};

TEST_F(Toolbar, TheWindowBecomesTheChildOfAParentThatCarriesMenuAndTitle) {
    window_record().set(window_def::toolbar_rows, toolbar_height);
    open();
    const Window parent = find_window("$par0002");
    EXPECT_EQ(owner_of(find_window("MAIN")), parent);
    EXPECT_EQ(window_record()[window_def::row], toolbar_height / 4);
    EXPECT_EQ(top_and_bottom(), std::pair(toolbar_height, toolbar_height + 160));

    MenuBuilder{"MENU"}.option(1, "One").define();
    EXPECT_EQ(GetMenuItemCount(GetMenu(frame())), 1);
    const RecordBuffer record{window_def::layout};
    call(Function::get_window_def, record);
    record.set(window_def::title, "Orders");
    record.set(window_def::hide_sw, ShowState::minimised);
    call(Function::set_window_def, record);
    EXPECT_EQ(text_of(frame()), "Orders");
    EXPECT_TRUE(IsIconic(frame()));
    EXPECT_FALSE(IsIconic(window_handle()));

    call(Function::close_window);
    EXPECT_TRUE(all_windows().empty());
}

// Until the parent's menu has options its bar takes no room, and the window below the toolbar reaches into it for
// the time. That room is not the panel's to scroll through: the scrollable rows stay the panel's own.
TEST_F(Toolbar, TheRoomOfTheParentsEmptyMenuBarIsOnlyLentToTheWindow) {
    window_record().set(window_def::toolbar_rows, toolbar_height);
    window_record().set(window_def::menu_rows, 1);
    open();
    MenuBuilder{"MENU"}.option(1, "One").define();
    dispatch_waiting_messages();
    const RecordBuffer record{window_def::layout};
    call(Function::get_window_def, record);
    EXPECT_GT(record[window_def::height], 10);
    EXPECT_EQ(record[window_def::tot_height], 10);
    EXPECT_FALSE(has_style(window_handle(), WS_VSCROLL));
}

TEST_F(Toolbar, AWindowPlacedInPixelsStillLiesBelowIt) {
    window_record().set(window_def::toolbar_rows, toolbar_height);
    window_record().set(window_def::position_in_pixels, true);
    window_record().set(window_def::row, 50);
    open();
    EXPECT_EQ(top_and_bottom().first, toolbar_height);

    ASSERT_EQ(call(Function::close_toolbar), rc::ok);
    const RecordBuffer record{window_def::layout};
    record.set(window_def::height, toolbar_height);
    ASSERT_EQ(call(Function::open_toolbar, record), rc::ok);
    EXPECT_EQ(top_and_bottom().first, toolbar_height);
}

TEST_F(Toolbar, ClosingAndOpeningItGivesTheSameLayoutAgain) {
    open_from_panel();
    EXPECT_EQ(top_and_bottom(), std::pair(toolbar_height, toolbar_height + 160));
    EXPECT_EQ(call(Function::deactivate_toolbar), rc::not_found);
    EXPECT_EQ(call(Function::activate_toolbar), rc::ok);
    EXPECT_EQ(current.panel.name(), Name{"TOOLS"});
    EXPECT_EQ(call(Function::deactivate_toolbar), rc::ok);
    EXPECT_EQ(current.panel.name(), Name{"MAIN"});

    EXPECT_EQ(call(Function::close_toolbar), rc::ok);
    EXPECT_EQ(top_and_bottom(), std::pair(0, 160));
    EXPECT_EQ(call(Function::close_toolbar), rc::not_found);
    EXPECT_EQ(call(Function::activate_toolbar), rc::not_found);

    const RecordBuffer record{window_def::layout};
    record.set(window_def::panel_name, "TOOLS");
    EXPECT_EQ(call(Function::open_toolbar, record), rc::ok);
    EXPECT_EQ(top_and_bottom(), std::pair(toolbar_height, toolbar_height + 160));
}

// Were it 0, the window would no longer know its parent, and closing it would leave the parent open.
TEST_F(Toolbar, AToolbarPanelWithoutHeightStillBelongsToTheWindow) {
    PanelBuilder flat{"FLAT"};
    flat.cell(1, 1).size(320, 0).with(panel_def::row, 0).with(panel_def::col, 0);
    open_from_panel();
    ASSERT_EQ(flat.write(), rc::ok);
    call_named(Function::activate_window, "MAIN");
    ASSERT_EQ(call(Function::close_toolbar), rc::ok);

    const RecordBuffer record{window_def::layout};
    record.set(window_def::panel_name, "FLAT");
    ASSERT_EQ(call(Function::open_toolbar, record), rc::ok);
    EXPECT_EQ(owner_of(find_window("MAIN"))[window_def::panel_name], Name{"FLAT"});
    EXPECT_EQ(find_window("MAIN")[window_def::toolbar_rows], -1);
    EXPECT_EQ(top_and_bottom(), std::pair(0, 160));
    call(Function::close_window);
    EXPECT_TRUE(all_windows().empty());
}

// A cell size below 1 would turn the parent's size negative and put the window above its toolbar.
TEST_F(Toolbar, ACellSizeBelowOneLeavesTheParentsCellsAsTheyAre) {
    open_from_panel();
    const Window parent = owner_of(find_window("MAIN"));
    const int width = parent[window_def::width];
    ASSERT_EQ(call(Function::close_toolbar), rc::ok);

    const RecordBuffer record{window_def::layout};
    record.set(window_def::panel_name, "TOOLS");
    record.set(window_def::cell_width, -8);
    record.set(window_def::cell_height, -16);
    ASSERT_EQ(call(Function::open_toolbar, record), rc::ok);
    EXPECT_EQ(parent[window_def::cell_width], 1);
    EXPECT_EQ(parent[window_def::cell_height], 1);
    EXPECT_EQ(parent[window_def::width], width);
    EXPECT_EQ(top_and_bottom(), std::pair(toolbar_height, toolbar_height + 160));
}

// Taken as given, a negative height would shrink the parent and put the window above the top of its client area.
TEST_F(Toolbar, ANegativeHeightGivesAStripWithoutRoom) {
    open_from_panel();
    const Window parent = owner_of(find_window("MAIN"));
    ASSERT_EQ(call(Function::close_toolbar), rc::ok);
    const int height = parent[window_def::height];

    const RecordBuffer record{window_def::layout};
    record.set(window_def::height, -8);
    ASSERT_EQ(call(Function::open_toolbar, record), rc::ok);
    EXPECT_EQ(parent[window_def::height], height);
    EXPECT_EQ(top_and_bottom(), std::pair(0, 160));
    EXPECT_EQ(call(Function::activate_toolbar), rc::not_found);
}

TEST_F(Toolbar, AWindowOpenedWithoutOneCannotGetOne) {
    open();
    EXPECT_EQ(call(Function::open_toolbar, RecordBuffer{window_def::layout}), rc::not_found);
}

TEST_F(Toolbar, AButtonReturnsItsKeyAndTheCursorStaysWhereItWas) {
    open_from_panel();
    user().presses(tab).types("Oslo").clicks(on_tool("Help"));
    EXPECT_EQ(converse_loaded(), key::toolbar);
    EXPECT_EQ(data()[converse_data::menu_id], key::f1);
    EXPECT_EQ(data()[converse_data::last_fld_id], tools.field("Help").id());
    EXPECT_EQ(data()[converse_data::next_panel], Name{"MAIN"});
    EXPECT_EQ(data()[converse_data::switch_sw], SwitchMode::keep_inside);
    EXPECT_EQ(value_of("CITY"), "Oslo ");

    user().does([this] { EXPECT_EQ(GetFocus(), control("CITY")); }).clicks(on_tool("Save"));
    EXPECT_EQ(converse_loaded(), key::toolbar);
    EXPECT_EQ(data()[converse_data::menu_id], key::f2);
}

// A toolbar whose panel takes no keys hands nothing back, not even to a panel whose help has a key of its own:
// the input goes on in the window.
TEST_F(Toolbar, AClickOnAToolbarThatTakesNoKeysLeavesTheInputInTheWindow) {
    tools.with(panel_def::ctrl_keys, "");
    panel().with(panel_def::help_key, key::f1).field("NAME").with(field_def::help_key, key::f1);
    open_from_panel();
    user().clicks(on_tool("Save")).types("Ada").presses(enter);
    EXPECT_EQ(converse_loaded(), key::enter);
    EXPECT_EQ(data()[converse_data::menu_id], 0);
    EXPECT_EQ(value_of("NAME"), "Ada  ");
}

TEST_F(Toolbar, TheParentsMenuAndCloseBoxReachTheProgram) {
    for (const bool with_panel : {true, false}) {
        SCOPED_TRACE(with_panel);
        if (with_panel) open_from_panel();
        else call(Function::close_toolbar);
        MenuBuilder{"MENU"}.submenu(10, "~File").option(11, "~Open").option(12, "Save", key::f4).define();
        data().set(converse_data::next_fld_id, id_of("CITY"));

        user().presses(alt + 'F').types("o");
        EXPECT_EQ(converse_loaded(), key::menu);
        EXPECT_EQ(data()[converse_data::menu_id], 11);
        EXPECT_EQ(data()[converse_data::next_fld_id], id_of("CITY"));
        user().presses(function_key(4));
        EXPECT_EQ(converse_loaded(), key::menu);
        EXPECT_EQ(data()[converse_data::menu_id], 12);
        user().does([this] { PostMessageA(frame(), WM_CLOSE, 0, 0); });
        EXPECT_EQ(converse_loaded(), key::close);
        EXPECT_EQ(current.window, find_window("MAIN"));
    }
}

TEST_F(Toolbar, AButtonWithTheFieldsHelpKeyShowsThatFieldsHelp) {
    panel().field("NAME").with(field_def::help_key, key::f1).with(field_def::help, "HELPME");
    open_from_panel();
    PanelBuilder{"HELPME"}.size(20, 5).title("Some help").write();
    call_named(Function::activate_window, "MAIN");
    user().clicks(on_tool("Help")).does([] { EXPECT_TRUE(window_titled("Some help")); }).presses(escape);
    user().types("Ada").presses(enter);
    EXPECT_EQ(converse_loaded(), key::enter);
    EXPECT_EQ(value_of("NAME"), "Ada  ");
}

TEST_F(Toolbar, AClickOnItFromAnotherWindowIsFirstASwitchToItsOwn) {
    open_from_panel();
    data().set(converse_data::wait_sw, WaitMode::no_input);
    converse_loaded();
    data().set(converse_data::wait_sw, WaitMode::standard);
    Conversation other{"OTHER"};
    other.panel().size(20, 8).entry("CODE");
    other.window_record().set(window_def::col, 300);
    other.data().set(converse_data::switch_sw, SwitchMode::report);

    user().clicks(on_tool("Save"));
    EXPECT_EQ(other.converse(), key::switch_window);
    EXPECT_EQ(other.data()[converse_data::next_panel], Name{"MAIN"});
    EXPECT_EQ(converse_loaded(), key::toolbar);
    EXPECT_EQ(data()[converse_data::menu_id], key::f2);
}

TEST_F(Toolbar, ItsFieldsShowTheProgramsData) { EXPECT_EQ(echo_shown(), "Ada"); }

TEST_F(Toolbar, ItsFieldsKeepTheirOwnValuesWhenConfiguredSo) {
    configure("TBF", "1");
    EXPECT_EQ(echo_shown(), "own");
}

TEST_F(Toolbar, ThePanelsSystemMenuOptionsReachTheParent) {
    panel()
        .with(panel_def::win_bor_type, WindowBorder::main)
        .with(panel_def::system_menu, system_menu_bit::no_maximize);
    open_from_panel();
    EXPECT_NE(GetWindowLongA(frame(), GWL_STYLE) & WS_MINIMIZEBOX, 0);
    EXPECT_EQ(GetWindowLongA(frame(), GWL_STYLE) & WS_MAXIMIZEBOX, 0);
}

TEST_F(Toolbar, OneOf1280PixelsAndItsBottomLineTakeTheWindowsWidth) {
    tools.size(1280, toolbar_height)
        .label("\xC4")
        .at(toolbar_height - 1, 0)
        .size(10)
        .with(static_def::type, StaticType::line);
    open_from_panel();
    call(Function::display_window);
    call(Function::activate_toolbar);
    EXPECT_EQ(panel_definition("TOOLS")[panel_def::width], 1280);
    EXPECT_EQ(words_of(all_definitions(Function::get_next_static_def, static_def::layout), static_def::width),
              std::vector{3200});
}

} // namespace
} // namespace wyn::test
