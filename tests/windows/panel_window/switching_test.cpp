/*
 * Checks how input crosses between two open windows: what a converse in MAIN reports when the user
 * clicks, closes or destroys something in OTHER, and what stays of a window after its session.
 * User steps are queued first and play while the converse runs, so a test queues, converses and
 * then reads the shared converse data. After a switch the same record goes back to the library for
 * OTHER, which shows whether the pending click, key or close was kept for it.
 */
#include "tests/support/library_test.h"

namespace wyn::test {
namespace {

// Two windows side by side; the user is in MAIN.
class Switching : public LibraryTest {
protected:
    Switching() {
        panel().size(30, 10).entry("NAME");
        other.panel().size(30, 10).entry("CITY");
        other.panel().entry("ZIP");
        other.panel().button("Go", key::f4);
        other.window_record().set(window_def::col, 200);
        other.window_record().set(window_def::bor_type, WindowBorder::main);
    }
    // The order matters: MAIN is displayed last, so it is the window the converse starts in, and
    // with its default border it is owned by OTHER.
    void open_both(SwitchMode mode) {
        other.display();
        display();
        data().set(converse_data::switch_sw, mode);
    }
    // As a program does after a switch: the same record, now for the other panel.
    KeyCode go_on_in_other() {
        call_named(Function::activate_window, "OTHER");
        EXPECT_EQ(call(Function::get_input, data().address()), rc::ok);
        return data()[converse_data::key];
    }
    // The handle is read when the step runs, not when it is queued, and the conversation is held
    // by reference, so it must outlive the script. Posting lets the close arrive through the
    // message loop.
    static auto closing(const Conversation& which) {
        return [&which] { PostMessageA(which.window_handle(), WM_SYSCOMMAND, SC_CLOSE, 0); };
    }

    Conversation other{"OTHER"};
};

TEST_F(Switching, AClickOnAnotherWindowsFieldReportsThatPanelAndField) {
    open_both(SwitchMode::report);
    user().types("Ann").clicks(other.on("ZIP"));
    EXPECT_EQ(converse(), key::switch_window);
    EXPECT_EQ(data()[converse_data::next_panel], Name{"OTHER"});
    EXPECT_EQ(data()[converse_data::next_fld_id], other.id_of("ZIP"));
    EXPECT_EQ(value_of("NAME"), "Ann       ");

    // No click is queued here: the input must resume in ZIP, the clicked field, although CITY
    // comes first in the panel.
    user().types("123").presses(enter);
    EXPECT_EQ(go_on_in_other(), key::enter);
    EXPECT_EQ(other.value_of("ZIP"), "123       ");
}

TEST_F(Switching, AClickOnAnotherWindowsButtonPressesItAfterTheSwitch) {
    open_both(SwitchMode::report);
    user().clicks(other.on("Go"));
    EXPECT_EQ(converse(), key::switch_window);
    // No further step is queued, so f4 can only come from the click that caused the switch.
    EXPECT_EQ(go_on_in_other(), key::f4);
}

TEST_F(Switching, WithoutLeaveTheInputStaysInItsWindow) {
    open_both(SwitchMode::keep_inside);
    user().types("A").clicks(other.on("ZIP")).clicks(other.on("Go")).does(closing(other));
    // Activating the window from code must not move the focus either; the next step checks that it
    // is still in NAME.
    user().does([&] { SetActiveWindow(other.window_handle()); });
    user().does([&] { EXPECT_EQ(GetFocus(), control("NAME")); }).presses(enter);
    EXPECT_EQ(converse(), key::enter);
    EXPECT_EQ(data()[converse_data::next_panel], Name{"MAIN"});
    EXPECT_EQ(value_of("NAME"), "A         ");
}

TEST_F(Switching, ClosingIsOnlyReported) {
    open_both(SwitchMode::report);
    user().does(closing(*this));
    EXPECT_EQ(converse(), key::close);

    user().does(closing(other));
    EXPECT_EQ(converse(), key::switch_window);
    EXPECT_EQ(go_on_in_other(), key::close);
    EXPECT_TRUE(IsWindow(window_handle()));
    EXPECT_TRUE(IsWindow(other.window_handle()));
}

TEST_F(Switching, ClosingTheOwnerOfADialogCanMeanTheApplication) {
    configure("END", "4");
    open_both(SwitchMode::keep_inside);
    ASSERT_EQ(GetWindow(window_handle(), GW_OWNER), other.window_handle());
    // The same close goes unreported under keep_inside in the test above; here, with END
    // configured, it ends the converse.
    user().does(closing(other));
    EXPECT_EQ(converse(), key::app_close);
}

TEST_F(Switching, AWindowThatWindowsDestroysLeavesTheTableAndTheConverseGoesOn) {
    // Windows destroys owned windows together with their owner, so MAIN must not be owned by OTHER
    // here.
    window_record().set(window_def::bor_type, WindowBorder::main);
    open_both(SwitchMode::keep_inside);
    user().types("A").does([&] { DestroyWindow(other.window_handle()); }).types("B").presses(enter);
    EXPECT_EQ(converse(), key::enter);
    EXPECT_EQ(value_of("NAME"), "AB        ");
    EXPECT_EQ(call_named(Function::activate_window, "OTHER"), rc::not_found);
}

TEST_F(Switching, WindowsOutliveTheirSessionAndDoNotDisturbTheNext) {
    data().set(converse_data::wait_sw, WaitMode::hundredths);
    data().set(converse_data::timeout, 5);
    ASSERT_EQ(converse(), key::timeout);
    const HWND old = window_handle();
    ASSERT_EQ(call(Function::end_session), rc::ok);
    ASSERT_TRUE(IsWindowVisible(old));

    const auto disturb = [old] {
        InvalidateRect(old, nullptr, TRUE);
        SetWindowPos(old, nullptr, 10, 10, 200, 200, SWP_NOZORDER | SWP_NOACTIVATE);
        SendMessageA(old, WM_CHAR, '\r', 0);
        PostMessageA(old, WM_COMMAND, 7, 0);
        PostMessageA(old, WM_CLOSE, 0, 0);
    };
    // The sent messages are handled at once, while the posted ones and the repaint wait until
    // messages are dispatched.
    disturb();
    dispatch_waiting_messages();
    // An area left invalid would make Windows produce WM_PAINT again and again, so the old window
    // must still validate itself.
    EXPECT_FALSE(GetUpdateRect(old, nullptr, FALSE));

    const DWORD start = GetTickCount();
    // Unsigned subtraction keeps the 200 ms wait right even when the tick count wraps.
    user().does(disturb).waits_until([=] { return GetTickCount() - start > 200; }).types("Rome").presses(escape);
    other.panel().with(panel_def::edit_ov_key, key::none);
    EXPECT_EQ(other.converse(), key::escape);
    EXPECT_EQ(other.value_of("CITY"), "Rome      ");
    EXPECT_EQ(class_of(other.window_handle()), class_of(old));
    EXPECT_TRUE(IsWindow(old));
}

} // namespace
} // namespace wyn::test
