/*
 * Tests which keys a control keeps for its own editing and which end the converse and reach the
 * program as key codes. Each test builds a panel, sets options with configure where it needs them,
 * queues key presses and then checks the code from converse together with the field values. Where
 * several keys are expected, each takes a converse of its own.
 */
#include "tests/support/library_test.h"

namespace wyn::test {
namespace {

using KeyRouting = LibraryTest;

TEST_F(KeyRouting, AnEntryControlKeepsItsEditingKeysAndPassesOnTheRest) {
    panel().entry("FIRST");
    panel().entry("SECOND");
    panel().control_keys({key::f5, key::ctrl_s, key::alt_f7});
    // The text grows from "ac" to "abxc" after the left arrow, and the backspace takes the x out
    // again, leaving "abc".
    user().types("ac").presses(left_arrow).types("bx").presses(backspace).presses(tab).types("d");
    for (const auto& [pressed, code] :
         {std::pair{function_key(5), key::f5}, {ctrl + 'S', key::ctrl_s}, {alt + VK_F7, key::alt_f7}}) {
        user().presses(pressed);
        EXPECT_EQ(converse(), code);
    }
    EXPECT_EQ(value_of("FIRST"), "abc       ");
    EXPECT_EQ(value_of("SECOND"), "d         ");
}

TEST_F(KeyRouting, APanelCanHandEveryKeyToTheProgram) {
    panel().entry("FIRST");
    // No control keys are listed here, so the panel's flag alone must let the three keys through.
    panel().with(panel_def::all_keys_control_keys);
    for (const auto& [pressed, code] :
         {std::pair{function_key(5), key::f5}, {ctrl + 'S', key::ctrl_s}, {alt + VK_F7, key::alt_f7}}) {
        user().presses(pressed);
        EXPECT_EQ(converse(), code);
    }
}

TEST_F(KeyRouting, AMultiLineControlKeepsEnterUnlessToldNotTo) {
    panel().entry("NOTES").length(40).size(20, 3).with(field_def::curs_skip, Usage::multi_line);
    panel().entry("BRIEF").length(40).size(20, 3).with(field_def::curs_skip, Usage::multi_line);
    // NOTES takes Enter as a line break, while with this flag the same key in BRIEF ends the
    // converse.
    panel().field("BRIEF").with(field_def::no_return_in_multi_line);
    user().types("a").presses(enter).types("b").does([&] { EXPECT_EQ(text_of(control("NOTES")), "a\r\nb"); });
    user().presses(tab).presses(enter);
    EXPECT_EQ(converse(), key::enter);
    EXPECT_EQ(data()[converse_data::last_fld_id], id_of("BRIEF"));
}

TEST_F(KeyRouting, TheKeypadsPointTypesTheDecimalComma) {
    configure("DEC", "1");
    panel().entry("TEXT");
    // The point typed as a character stays a point; only the keypad's key gives a comma.
    user().types(".").presses(Key{VK_DECIMAL}).presses(enter);
    converse();
    EXPECT_EQ(value_of("TEXT"), ".,        ");
}

TEST_F(KeyRouting, F10EndAndHomeCanBeControlKeys) {
    configure("F10", "1");
    configure("ENK", "2");
    panel().entry("TEXT");
    panel().control_keys({key::f10, key::ctrl_f10, key::end, key::home});
    for (const auto& [pressed, code] : {std::pair{function_key(10), key::f10},
                                        {end_key, key::end},
                                        {home, key::home},
                                        {ctrl + VK_F10, key::ctrl_f10}}) {
        user().presses(pressed);
        EXPECT_EQ(converse(), code);
    }
}

TEST_F(KeyRouting, BufferedKeysThatWereTypedAheadArriveInOrder) {
    configure("KBF", "2");
    panel().custom("TEXT");
    display();
    // All six keys are pressed before the first converse. It must stop at the first Enter and
    // leave the rest, so that End and c act on "ab" only in the second.
    for (const Key typed : {key_for('a'), key_for('b'), enter, end_key, key_for('c'), enter}) press_key(typed);
    EXPECT_EQ(converse(), key::enter);
    EXPECT_EQ(value_of("TEXT"), "ab        ");
    EXPECT_EQ(converse(), key::enter);
    EXPECT_EQ(value_of("TEXT"), "abc       ");
}

TEST_F(KeyRouting, AMnemonicPressesItsButtonOnce) {
    panel().entry("NAME");
    panel().button("~Save", key::f2);
    user().presses(alt + 'S');
    EXPECT_EQ(converse(), key::f2);
    // An F2 delivered twice would come out of the next converse ahead of this Escape.
    user().presses(escape);
    EXPECT_EQ(converse(), key::escape);
}

TEST_F(KeyRouting, AltKeysCanActAsTheyGoDown) {
    configure("IBM", "4");
    panel().entry("NAME");
    panel().control_keys({key::alt_f7});
    // The keys only go down, so converse has to return before any release. They are let go
    // afterwards so that they do not stay held.
    user().does([] { hold_key(VK_MENU, true); }).does([] { hold_key(VK_F7, true); });
    EXPECT_EQ(converse(), key::alt_f7);
    hold_key(VK_F7, false);
    hold_key(VK_MENU, false);
}

TEST_F(KeyRouting, AnAltAcceleratorTakenAsItGoesDownDoesNotWorkTheMenuBarAsWell) {
    configure("IBM", "4");
    panel().entry("NAME");
    open();
    MenuBuilder{"KEYED"}.option(13, "~Save", key::alt_s).option(14, "~Quit").define();
    user().presses(alt + 'S');
    EXPECT_EQ(converse(), key::menu);
    EXPECT_EQ(data()[converse_data::menu_id], 13);
    // If Alt had also opened the menu bar, this x would go there and not into the field.
    user().types("x").presses(enter);
    EXPECT_EQ(converse(), key::enter);
    EXPECT_EQ(value_of("NAME"), "x         ");
}

TEST_F(KeyRouting, TheHelpRequestThatFollowsF1IsIgnored) {
    panel().entry("NAME");
    panel().entry("CODE").with(field_def::help_key, key::f9);
    panel().with(panel_def::help_key, key::f8).control_keys({key::f1});
    display();
    const auto ask_for_help = [&] {
        HELPINFO request{sizeof request, HELPINFO_WINDOW, GetDlgCtrlID(control("CODE")), control("CODE"), 0, {}};
        SendMessageA(window_handle(), WM_HELP, 0, reinterpret_cast<LPARAM>(&request));
    };
    data().set(converse_data::wait_sw, WaitMode::poll);
    SendMessageA(window_handle(), WM_KEYDOWN, VK_F1, 0);
    // Windows follows an F1 press with a help request, which must not count as a second key.
    // Further down the same request comes without F1 and does move the cursor field to CODE.
    ask_for_help();
    EXPECT_EQ(converse(), key::f1);

    data().set(converse_data::wait_sw, WaitMode::standard);
    user().does(ask_for_help).presses(enter);
    converse();
    EXPECT_EQ(data()[converse_data::last_fld_id], id_of("CODE"));
}

} // namespace
} // namespace wyn::test
