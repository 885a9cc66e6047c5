/*
 * Plays mouse input into displayed panels and checks which key converse returns and what the data
 * record then says about it. Steps given to user() are queued, and the following converse carries
 * them out until one of them ends it, so switches in data() have to be set before that call. Later
 * tests cover mouse capture with one and two windows, popup menus, and splitters that are dragged.
 */
#include "tests/support/library_test.h"

namespace wyn::test {
namespace {

class Clicks : public LibraryTest {
protected:
    Clicks() {
        // The test of double clicks needs this flag, since it expects key::double_click and not
        // Enter.
        panel().size(40, 12).with(panel_def::double_click_not_enter).custom("FIRST");
        panel().custom("SECOND");
    }
    // Holds the cell of the latest converse only, as the next one overwrites it.
    std::pair<int, int> last_cell() { return {data()[converse_data::last_row], data()[converse_data::last_col]}; }
    int window_item(Word item) {
        // The call refills the whole window record, so values set there beforehand are replaced by
        // those of the current window.
        call(Function::get_window_def, window_record());
        return window_record()[item];
    }
};

TEST_F(Clicks, AClickMovesTheCursorToTheFieldAndCharacter) {
    set_value("SECOND", "0123456789");
    // The mouse switch is not set, so neither click ends the conversation. The second one hits a
    // cell without a field and must not disturb the x typed before it.
    user().clicks(on_cell(3, 2)).types("x").clicks(on_cell(9, 30)).presses(enter);
    EXPECT_EQ(converse(), key::enter);
    EXPECT_EQ(value_of("SECOND").front(), 'x');
}

TEST_F(Clicks, MouseSwitchReportsClicksWithTheirCell) {
    data().set(converse_data::mouse_sw, MouseMode::all_clicks);
    data().set(converse_data::row_col_sw, row_col::report_mouse_cell);
    // One double click comes back as two keys: key::mouse for its first press, then
    // key::double_click from the next converse without further input.
    user().double_clicks(on_cell(9, 30));
    EXPECT_EQ(converse(), key::mouse);
    EXPECT_EQ(last_cell(), std::pair(9, 30));
    EXPECT_EQ(converse(), key::double_click);

    // Three reports are queued here: click_right and double_right for the first cell, then
    // click_right for 8, 5. The cell is therefore compared only after the third converse.
    user().double_clicks(on_cell(3, 4), Button::right).clicks(on_cell(8, 5), Button::right);
    EXPECT_EQ(converse(), key::click_right);
    EXPECT_EQ(data()[converse_data::last_fld_id], id_of("SECOND"));
    EXPECT_EQ(converse(), key::double_right);
    EXPECT_EQ(converse(), key::click_right);
    EXPECT_EQ(last_cell(), std::pair(8, 5));
}

TEST_F(Clicks, AReleaseWithoutItsPressIsIgnored) {
    data().set(converse_data::mouse_sw, MouseMode::clicks);
    // Clicks would be reported in this mode, so getting Enter shows that the lone release was
    // dropped and not merely left unreported.
    user().does([&] { PostMessageA(window_handle(), WM_LBUTTONUP, 0, MAKELPARAM(200, 150)); }).presses(enter);
    EXPECT_EQ(converse(), key::enter);
}

TEST_F(Clicks, AClickOnAFieldThatTakesNoInputGoesToTheFirstOfItsGroupThatDoes) {
    panel().custom("NOTE").at(5, 2).display_only();
    panel().custom("PART").at(5, 20);
    panel().group({"NOTE", "PART"});
    panel().custom("ALONE").at(7, 2).display_only();
    // ALONE is in no group, so its click leads to FIRST, the panel's first field. NOTE shares a
    // group with PART, which takes the b although FIRST comes earlier in the panel.
    user().clicks(on("ALONE")).types("a").clicks(on("NOTE")).types("b").presses(enter);
    EXPECT_EQ(converse(), key::enter);
    EXPECT_EQ(value_of("FIRST").front(), 'a');
    EXPECT_EQ(value_of("PART").front(), 'b');
}

TEST_F(Clicks, InTheCopyModeARightClickOpensTheEditMenuUnlessTheProgramTakesRightClicks) {
    configure("CUS", "1");
    user().clicks(on("SECOND"), Button::right).does([] {
        // #32768 is the window class Windows gives to its popup menus.
        EXPECT_TRUE(IsWindowVisible(FindWindowA("#32768", nullptr)));
    });
    // Escape closes the menu first; only then can Enter reach the panel.
    user().presses(escape).presses(enter);
    EXPECT_EQ(converse(), key::enter);

    // The copy mode is still configured, so this switch alone turns the same click from a menu
    // into a key.
    data().set(converse_data::mouse_sw, MouseMode::right_clicks);
    user().clicks(on("SECOND"), Button::right);
    EXPECT_EQ(converse(), key::click_right);
    EXPECT_EQ(data()[converse_data::last_fld_id], id_of("SECOND"));
}

TEST_F(Clicks, ImageButtonsGiveTheirKey) {
    // Each button has a key of its own, so the key returned tells which one answered.
    for (const auto& [name, code] : {std::pair{"LIVE", key::f2}, {"SHOWN", key::f3}, {"GREY", key::f4}}) {
        panel().add_field(ControlKind::image, name).size(4, 1).with(field_def::type, FieldType::bitmap_push_button);
        panel().control_keys({code}).field(name).with(field_def::help_key, code);
    }
    panel().field("SHOWN").display_only();
    panel().field("GREY").with(field_def::output, Protection::greyed);

    // GREY is clicked first: if it answered, f4 would come out before f3. SHOWN takes no input
    // either but still gives its key.
    user().clicks(on("GREY")).clicks(on("SHOWN"));
    EXPECT_EQ(converse(), key::f3);
    EXPECT_EQ(data()[converse_data::button_id], id_of("SHOWN"));
    user().clicks(on("LIVE"));
    EXPECT_EQ(converse(), key::f2);
}

TEST_F(Clicks, AFixedCaptureReportsAClickOutsideUntilItIsReleased) {
    data().set(converse_data::mouse_sw, MouseMode::clicks);
    data().set(converse_data::capture_sw, CaptureMode::fixed);
    user().does([&] {
        ASSERT_EQ(GetCapture(), window_handle());
        // A capturing window gets clicks from outside its client area with coordinates relative to
        // itself. The -30 is packed into 16 bits and has to be read back as a signed number, or
        // the click would seem to lie far to the right.
        PostMessageA(window_handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(-30, 10));
        PostMessageA(window_handle(), WM_LBUTTONUP, 0, MAKELPARAM(-30, 10));
    });
    EXPECT_EQ(converse(), key::click_outside);

    // The switch takes effect in the next converse, which needs the Enter to come back.
    data().set(converse_data::capture_sw, CaptureMode::release);
    user().presses(enter);
    converse();
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(Clicks, AWindowThatClosesTakesItsCaptureAlong) {
    data().set(converse_data::capture_sw, CaptureMode::fixed);
    user().presses(enter);
    // This converse puts the capture into force; closing the window afterwards has to undo it, or
    // the clicks meant for NEXT would go astray.
    converse();
    call(Function::close_window);

    Conversation next{"NEXT"};
    next.panel().size(40, 12).custom("ONE");
    next.panel().custom("TWO");
    next.display();
    user().clicks(next.on("TWO")).types("x").presses(enter);
    EXPECT_EQ(next.converse(), key::enter);
    EXPECT_EQ(next.value_of("TWO").front(), 'x');
}

TEST_F(Clicks, ADragCaptureFollowsThePointerAndScrollsBeyondTheEdge) {
    window_record().set(window_def::bor_type, WindowBorder::main);
    // The panel is 40 columns wide, which leaves 43 - 40 = 3 columns to scroll; the wait below
    // ends at that number.
    window_record().set(window_def::tot_width, 43);
    display();
    // The pointer starts outside the window, so that the first step can show that a drag capture
    // does not begin until the pointer comes in.
    move_mouse(on_cell(5, 70)());
    data().set(converse_data::capture_sw, CaptureMode::drag);
    user().does([] { EXPECT_EQ(GetCapture(), nullptr); }).points_at(on_cell(5, 20));
    user().does([&] { EXPECT_EQ(GetCapture(), window_handle()); }).does([] { press_button(Button::left); });
    int moves = 0;
    user().waits_until([&] {
        // The x alternates between 401 and 400, because a pointer that stays on one spot causes no
        // further mouse messages and so no scrolling.
        move_mouse(on_screen(window_handle(), {400 + ++moves % 2, 80}));
        return window_item(window_def::hor_disp) == 3;
    });
    data().set(converse_data::mouse_sw, MouseMode::clicks);
    data().set(converse_data::row_col_sw, row_col::report_mouse_cell);
    user().does([] { release_button(Button::left); });
    EXPECT_EQ(converse(), key::mouse);
    // The pointer stands far to the right of the window, yet the column reported stays at 42,
    // within the total width of 43.
    EXPECT_EQ(last_cell(), std::pair(5, 42));
}

class TwoWindowCapture : public Clicks {
protected:
    // The second window has to be displayed first: only then does get_window_def return its id,
    // which menu_id passes to converse. This window is displayed last and so is the current one.
    void capture_with(CaptureMode mode) {
        window_record().set(window_def::bor_type, WindowBorder::main);
        tools.panel().size(20, 6);
        tools.window_record().set(window_def::col, 250);
        tools.window_record().set(window_def::bor_type, WindowBorder::main);
        tools.display();
        call(Function::get_window_def, tools.window_record());
        display();
        data().set(converse_data::menu_id, tools.window_record()[window_def::window_id]);
        data().set(converse_data::capture_sw, mode);
        data().set(converse_data::switch_sw, SwitchMode::report);
    }
    void move_onto(const Conversation& target) {
        // The first move only ends the capture of the window that is left.
        user().points_at(target.on_cell(2, 3)).points_at(target.on_cell(2, 4));
        // Checked in a step of its own, so that both moves have been handled by then.
        user().does([&target] { EXPECT_EQ(GetCapture(), target.window_handle()); });
    }

    Conversation tools{"TOOLS"};
};

TEST_F(TwoWindowCapture, ADragCaptureGoesWithThePointerAndOutlivesTheSecondWindow) {
    capture_with(CaptureMode::drag_two_windows);
    move_onto(tools);
    move_onto(*this);
    move_onto(tools);
    // The second window vanishes while it holds the capture; the pointer must still be able to
    // hand the capture back to the first.
    user().does([&] { DestroyWindow(tools.window_handle()); });
    move_onto(*this);
    user().presses(enter);
    EXPECT_EQ(converse(), key::enter);
}

TEST_F(TwoWindowCapture, AFixedCapturePassesOnAClickInTheSecondWindow) {
    capture_with(CaptureMode::fixed_two_windows);
    user().does([&] {
        // The click lies in the second window but is posted to the first, as the capture would
        // deliver it. Its screen point is therefore converted to the first window's client
        // coordinates.
        POINT point = tools.on_cell(2, 3)();
        ScreenToClient(window_handle(), &point);
        PostMessageA(window_handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    });
    EXPECT_EQ(converse(), key::switch_window);
    EXPECT_EQ(data()[converse_data::next_panel], Name{"TOOLS"});
}

TEST_F(Clicks, ClosingAWindowEndsItsCapture) {
    Conversation tool{"TOOL"};
    display();
    tool.data().set(converse_data::capture_sw, CaptureMode::fixed);
    tool.display();
    // Closes TOOL, the window displayed last, and with it the capture it asked for.
    call(Function::close_window);
    user().clicks(on("SECOND")).types("x").presses(enter);
    converse();
    EXPECT_EQ(value_of("SECOND"), "x         ");
}

TEST_F(Clicks, InAHostWindowTheMenuPopsUpAlsoAfterADoubleClick) {
    HWND host = CreateWindowA("STATIC", "", WS_POPUP | WS_VISIBLE | SS_NOTIFY, 50, 50, 400, 300, nullptr, nullptr,
                              nullptr, nullptr);
    // The host is passed by address and has to be known before open() creates the window.
    call(Function::set_host_window, &host);
    open();
    ASSERT_EQ(MenuBuilder{"MENU"}.option(11, "~Save").define(), rc::ok);
    user().does([&] {
        PostMessageA(window_handle(), WM_RBUTTONDBLCLK, 0, MAKELPARAM(200, 150));
        PostMessageA(window_handle(), WM_RBUTTONUP, 0, MAKELPARAM(200, 150));
    });
    // The s picks the option whose letter is marked by the tilde, and its number 11 comes back in
    // menu_id.
    user().clicks(on_cell(9, 30), Button::right).types("s");
    EXPECT_EQ(converse(), key::menu);
    EXPECT_EQ(data()[converse_data::menu_id], 11);
}

TEST_F(Clicks, ASplitterFieldReportsWhereItWasDropped) {
    panel().add_field(ControlKind::image, "EDGE").size(1, 2).with(field_def::type, FieldType::splitter);
    panel().field("EDGE").with(field_def::curs_skip, Usage::windowed).display_only();
    // Neither the mouse switch nor the cell switch is set: a splitter reports its drop without
    // them, with its field id in menu_id.
    user().drags(on("EDGE"), on_cell(5, 17));
    EXPECT_EQ(converse(), key::split);
    EXPECT_EQ(data()[converse_data::menu_id], id_of("EDGE"));
    EXPECT_EQ(last_cell(), std::pair(5, 17));
}

TEST_F(Clicks, ADividerMovesOnlyAcrossItself) {
    display();
    Conversation divider{"DIVIDER"};
    divider.panel().size(40, 1);
    divider.window_record().set(window_def::bor_type, WindowBorder::horizontal_splitter);
    divider.window_record().set(window_def::ownr_id, window_item(window_def::window_id));
    // Window rows count 4 pixels here and panel rows 16, so row 24 lies at 96 pixels, which is
    // cell row 6, where the drag takes hold.
    divider.window_record().set(window_def::row, 24);
    divider.window_record().set(window_def::col, 0);
    divider.data().set(converse_data::mouse_sw, MouseMode::clicks);
    divider.data().set(converse_data::row_col_sw, row_col::report_mouse_cell);
    divider.display();
    // Taken before the drag, to show that nothing drawn on the way is left behind.
    const COLORREF before = pixel_at(window_handle(), 100, 150);

    user().drags(on_cell(6, 10), on_cell(9, 25));
    EXPECT_EQ(divider.converse(), key::mouse);
    EXPECT_EQ(divider.data()[converse_data::last_row], 9);
    // The drag also went 15 columns to the right, but a horizontal divider follows the row alone.
    EXPECT_EQ(divider.data()[converse_data::last_col], 0);
    EXPECT_EQ(pixel_at(window_handle(), 100, 150), before);
}

} // namespace
} // namespace wyn::test
