/*
 * Checks how clicks on controls, notifications and posted messages turn into the key that converse
 * returns. Steps queued with user() run inside the next converse, so whatever reaches the panel
 * without ending the conversation shows only in the field values afterwards.
 */
#include "tests/support/library_test.h"

namespace wyn::test {
namespace {

using Commands = LibraryTest;

TEST_F(Commands, PushButtonsGiveTheirKeyOrEnter) {
    panel().entry("NAME");
    panel().button("Keyed", key::f4);
    panel().add_field(ControlKind::push_button, "Plain").caption("Plain");
    panel().button("Shown", key::f6).display_only();

    user().clicks(on("Shown"));
    EXPECT_EQ(converse(), key::f6);
    EXPECT_EQ(data()[converse_data::button_id], id_of("Shown"));
    // A button that takes no input cannot keep the cursor, so NAME is still the next field. Plain
    // does take it, as the last check shows.
    EXPECT_EQ(data()[converse_data::next_fld_id], id_of("NAME"));

    user().clicks(on("Keyed"));
    EXPECT_EQ(converse(), key::f4);
    user().clicks(on("Plain"));
    EXPECT_EQ(converse(), key::enter);
    EXPECT_EQ(data()[converse_data::next_fld_id], id_of("Plain"));
}

// A button without a key is no cancelling one, though the panel has no help key either.
TEST_F(Commands, OnlyACancellingButtonLeavesInvalidInputUnchecked) {
    panel().entry("QTY").picture("999").range("010", "100");
    panel().button("OK", key::f2);
    panel().add_field(ControlKind::push_button, "Plain").caption("Plain");
    panel().button("Cancel", key::escape);
    set_value("QTY", "050");
    // 999 fits the picture but exceeds the range that ends at 100. OK and Plain each bring up the
    // message box and leave the panel open. Cancel skips the check, and the value stays 050, as
    // the entry is not taken over.
    user()
        .types("999")
        .does([&] { EXPECT_EQ(text_of(control("QTY")), "999"); })
        .clicks(on("OK"))
        .answers_box("out of range")
        .clicks(on("Plain"))
        .answers_box("out of range")
        .clicks(on("Cancel"));
    EXPECT_EQ(converse(), key::escape);
    EXPECT_EQ(value_of("QTY"), "050");
}

TEST_F(Commands, TheFocusComesBackFromAFieldThatTakesNoInput) {
    panel().entry("NAME");
    panel().entry("SHOWN").display_only();
    // The x is typed right after the click on SHOWN and has to land in NAME.
    user().clicks(on("SHOWN")).types("x").presses(enter);
    converse();
    EXPECT_EQ(value_of("NAME"), "x         ");
}

TEST_F(Commands, TheFocusSelectsNoRadioButtonButTheNextClickDoes) {
    panel().entry("NAME");
    panel().radio_button("A", "A", "a");
    // Tab brings the focus to the radio button, which must not count as choosing it.
    user().presses(tab).presses(enter);
    converse();
    EXPECT_NE(value_of("A"), "a");
    user().clicks(on("A")).presses(enter);
    converse();
    EXPECT_EQ(value_of("A"), "a");
}

TEST_F(Commands, ADelayedComboBoxSelectsOnlyWhenItsListCloses) {
    panel().combo_box("SIZE", {"S", "M", "L"}).with(field_def::delayed_combo_select);
    panel().field("SIZE").with(field_def::prog_ctrl, ProgramControl::if_selected);
    const auto notify = [&](int code) {
        // The step finds the control only when it runs, because there is no window yet when it is
        // queued. The code is copied, as the parameter is gone by then.
        return [&, code] {
            const HWND combo = control("SIZE");
            PostMessageA(window_handle(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(combo), code), LPARAM(combo));
        };
    };
    // A changed selection alone does not end the conversation, so Enter comes out; the closing
    // list then gives key::select.
    user().does(notify(CBN_SELCHANGE)).presses(enter);
    EXPECT_EQ(converse(), key::enter);
    user().does(notify(CBN_SELENDOK));
    EXPECT_EQ(converse(), key::select);
}

TEST_F(Commands, PostedRequestsBecomeKeys) {
    panel().entry("NAME");
    panel().button("Go", key::f4);
    struct Case {
        UINT message;
        WPARAM w;
        LPARAM l;
        KeyCode key;
    };
    // For WM_USER, the first number picks the request: 1 is a timeout, 4 carries the key itself,
    // and 3 names a button as 1000 plus its field id. WM_COMMAND without a control handle is a
    // menu choice, with its id in menu_id.
    for (const Case& row : {Case{WM_USER, 1, 0, key::timeout}, Case{WM_USER, 4, key::notify_icon, key::notify_icon},
                            Case{WM_USER, 3, 1000 + id_of("Go"), key::f4}, Case{WM_COMMAND, 1002, 0, key::menu}}) {
        user().does([&] { PostMessageA(window_handle(), row.message, row.w, row.l); });
        EXPECT_EQ(converse(), row.key);
    }
    EXPECT_EQ(data()[converse_data::menu_id], 1002);
}

TEST_F(Commands, AKeyThatArrivesBeforeTheFirstDisplayIsNotTheUsersAnswer) {
    panel().entry("NAME");
    panel().control_keys({key::f7});
    open();
    // F7 is a control key of this panel and would end the conversation if it were kept until the
    // display.
    PostMessageA(window_handle(), WM_KEYDOWN, VK_F7, 0);
    user().presses(enter);
    EXPECT_EQ(converse(), key::enter);
}

} // namespace
} // namespace wyn::test
