/*
 * Plays keys, clicks and window messages into a converse and checks which key ends it, which field
 * has the cursor, and what the record and the fields hold afterwards. A test builds its panel,
 * queues the user's steps and then calls converse(), which uses them up until something makes it
 * return. Steps left over serve the next converse(), and several tests rely on that by queueing
 * once and calling repeatedly. The data record also carries over, so a later call starts from the
 * field where the former one ended unless the test changes it.
 */
#include "core/text/text.h"
#include "tests/support/library_test.h"

namespace wyn::test {
namespace {

class ConverseStep : public LibraryTest {
protected:
    // The field in which Enter is pressed after the user's steps.
    std::string field_reached() {
        // Enter goes behind the steps already queued, so callers queue their own steps first. It
        // also means that the panel must let Enter return.
        user().presses(enter);
        EXPECT_EQ(converse(), key::enter);
        return std::string{trimmed(data()[converse_data::last_field])};
    }
    void close_window() {
        // Posted and not sent, so the message waits in the queue until the input loop takes it.
        // The window handle is looked up when the step runs, because the window may not be open
        // yet when the step is queued.
        user().does([this] { PostMessageA(window_handle(), WM_SYSCOMMAND, SC_CLOSE, 0); });
    }
    static int top_row() {
        const RecordBuffer window{window_def::layout};
        // Fetches the window's record afresh, so the row is the one after the latest scroll and
        // not the one the test set up.
        call(Function::get_window_def, window);
        return window[window_def::vert_disp];
    }
};

TEST_F(ConverseStep, TabFollowsTheTabOrderPastFieldsThatTakeNoInput) {
    panel().entry("A");
    panel().custom("SHOWN").display_only();
    panel().custom("C");
    panel().entry("GREY").with(field_def::output, Protection::greyed);
    panel().entry("B").with(field_def::tab_num, 2);
    // Each round starts where the last one ended: from A to B, which has tab number 2, then to C,
    // then round to A. SHOWN and GREY are passed over.
    for (const char* expected : {"B", "C", "A"}) {
        user().presses(tab);
        EXPECT_EQ(field_reached(), expected);
    }
    // Back from A wraps to the end of the tab order, which is C in place 3.
    user().presses(shift + tab);
    EXPECT_EQ(field_reached(), "C");
    EXPECT_EQ(data()[converse_data::next_fld_id], id_of("C"));
    EXPECT_EQ(data()[converse_data::next_tab_num], 3);
    EXPECT_EQ(data()[converse_data::cursor_row], 5);
}

TEST_F(ConverseStep, TheTypeAreaOpensAndClosesFields) {
    panel().entry("A");
    panel().entry("B");
    panel().entry("C").display_only();
    // One letter for each field in panel order: A and B are closed, and C is opened although the
    // panel has it for display only. The typed x therefore lands in C.
    copy_bytes(type_area(), as_bytes("ggn"));
    user().types("x");
    EXPECT_EQ(field_reached(), "C");
    EXPECT_EQ(trimmed(value_of("C")), "x");
}

TEST_F(ConverseStep, StartsOnTheFieldThatTheRecordNames) {
    panel().entry("A");
    panel().entry("B").display_only();
    panel().custom("C");
    panel().entry("D");
    const auto start_with = [this](auto item, auto value) {
        // Each converse leaves its own field in these words, so they are cleared to let the item
        // under test decide.
        for (const Word word : {converse_data::next_fld_id, converse_data::next_fld_num, converse_data::next_tab_num})
            data().set(word, 0);
        data().set(item, value);
        return field_reached();
    };
    EXPECT_EQ(start_with(converse_data::next_field, "D"), "D");
    // B takes no input and so has no place in the tab order, but it still counts as a field. Tab
    // number 2 is therefore C, while field number 4 is D.
    EXPECT_EQ(start_with(converse_data::next_tab_num, 2), "C");
    EXPECT_EQ(start_with(converse_data::next_fld_num, 4), "D");
    // No field has this id, so the cursor falls back to the first field.
    EXPECT_EQ(start_with(converse_data::next_fld_id, 99), "A");
    data().set(converse_data::cursor_row, 5);
    data().set(converse_data::cursor_col, 4);
    // Queued before start_with, which adds the Enter. The cell at row 5, column 4 lies two cells
    // inside C, so the x comes after two blanks.
    user().types("x");
    EXPECT_EQ(start_with(converse_data::row_col_sw, row_col::start_at_cursor), "C");
    EXPECT_EQ(trimmed(value_of("C")), "  x");
}

// The tab order has an empty first place, and the record names the last field.
TEST_F(ConverseStep, HomeOfPanelGoesToTheFirstFieldPastAnEmptyPlace) {
    std::vector<int> keys(25, key::none);
    // The position in the list decides what a key does, so the three keys go to fixed places and
    // the other places stay without a key.
    keys[4] = key::tab;
    keys[23] = key::ctrl_home;
    keys[24] = key::ctrl_end;
    panel().with(panel_def::curs_keys, words(keys));
    // The tab numbers start at 2, which leaves place 1 empty. Going home has to step over it to
    // reach A.
    panel().custom("A").at(1, 2).with(field_def::tab_num, 2);
    panel().custom("B").at(3, 2).with(field_def::tab_num, 3);
    data().set(converse_data::next_tab_num, 3);
    user().presses(ctrl + Key{VK_HOME});
    EXPECT_EQ(field_reached(), "A");
}

TEST_F(ConverseStep, UpAndDownGoToTheNearestFieldAndWrap) {
    panel().with(panel_def::curs_in_fld, CursorInField::vertical);
    panel().custom("TOP-LEFT").at(1, 2);
    panel().custom("TOP-RIGHT").at(1, 30);
    panel().entry("MIDDLE").at(3, 35);
    panel().entry("LOW-LEFT").at(5, 2);
    panel().entry("LOW-RIGHT").at(5, 30);
    // The nearest row counts before the nearest column: from TOP-LEFT the cursor goes to MIDDLE in
    // row 3, although LOW-LEFT is straight below. From column 35 LOW-RIGHT is 5 columns away and
    // LOW-LEFT 33. The third step wraps to the top row, where TOP-RIGHT is in the same column.
    for (const char* expected : {"MIDDLE", "LOW-RIGHT", "TOP-RIGHT"}) {
        user().presses(down_arrow);
        EXPECT_EQ(field_reached(), expected);
    }
    user().presses(up_arrow);
    EXPECT_EQ(field_reached(), "LOW-RIGHT");
}

TEST_F(ConverseStep, ReportsExitsAndEntriesThatTheProgramAskedFor) {
    panel().with(panel_def::curs_wrap, CursorWrap::wrap_and_report);
    panel().entry("IF-CHANGED").with(field_def::prog_ctrl, ProgramControl::if_modified);
    panel().entry("ON-ENTRY").with(field_def::return_on_entry);
    // Three tabs feed the four calls below, because one Tab can report both the exit from a field
    // and the entry into the next.
    user().types("x").presses(tab).presses(tab).presses(tab);

    EXPECT_EQ(converse(), key::ctrl_field);
    EXPECT_EQ(data()[converse_data::ctrl_field_key], key::tab);
    EXPECT_EQ(data()[converse_data::last_fld_id], 1);
    EXPECT_EQ(data()[converse_data::next_fld_id], 2);
    EXPECT_EQ(converse(), key::enter_field);
    EXPECT_EQ(converse(), key::ctrl_field) << "the wrap";
    EXPECT_EQ(data()[converse_data::next_fld_id], 1);
    EXPECT_EQ(converse(), key::enter_field) << "no exit from the unchanged field";
}

TEST_F(ConverseStep, AForcedExitComesBeforeTheKeyThatReturns) {
    panel().with(panel_def::force_control_field).entry("A").with(field_def::prog_ctrl, ProgramControl::on_exit);
    // One Enter serves both calls: the first returns for the exit from A, and the second returns
    // the key itself.
    user().presses(enter);
    EXPECT_EQ(converse(), key::ctrl_field);
    EXPECT_EQ(converse(), key::enter);
}

TEST_F(ConverseStep, AnImmediateButtonReturnsInPlaceOfTheExit) {
    panel().entry("A").with(field_def::prog_ctrl, ProgramControl::on_exit);
    panel().button("Stop", key::f4).with(field_def::curs_skip, Usage::immediate_return);
    // Leaving A would normally be reported first, but the button's key comes back from the very
    // first call.
    user().clicks(on("Stop"));
    EXPECT_EQ(converse(), key::f4);
}

TEST_F(ConverseStep, EnterPressesTheDefaultButtonOrTheOneThatHasTheCursor) {
    panel().entry("NAME").required();
    panel().button("Other", key::f3);
    panel().button("Save", key::f2).default_button();
    // The first Enter presses Save, whose validation finds NAME empty and shows the box. After the
    // x the same key goes through.
    user().presses(enter).answers_box("Input is required").types("x").presses(enter);
    EXPECT_EQ(converse(), key::f2);
    EXPECT_EQ(data()[converse_data::last_fld_id], id_of("NAME"));
    // The press moved the cursor to Save, so Shift+Tab leads to Other. There Enter presses Other
    // and not the default button, and the space does the same in the next call.
    user().presses(shift + tab).presses(enter).presses(space);
    EXPECT_EQ(converse(), key::f3);
    EXPECT_EQ(converse(), key::f3);
}

TEST_F(ConverseStep, EnterFromAFreeCursorClicksTheDefaultButton) {
    panel().entry("NAME");
    panel().button("Save", key::f2).at(5, 20).default_button();
    // Starts the cursor outside the fields, so Enter has no field to belong to and the cursor ends
    // on the button at row 5, column 20.
    data().set(converse_data::row_col_sw, row_col::no_field);
    user().presses(enter);
    EXPECT_EQ(converse(), key::f2);
    EXPECT_EQ(data()[converse_data::next_fld_id], id_of("Save"));
    EXPECT_EQ(data()[converse_data::cursor_row], 5);
    EXPECT_EQ(data()[converse_data::cursor_col], 20);
}

// Nothing can take the cursor to the button, so a click on it would only bring Enter back.
TEST_F(ConverseStep, EnterWithoutTabStopsTakesTheDefaultButtonsKey) {
    panel().custom("SHOWN").display_only();
    panel().button("Save", key::f2).default_button().with(field_def::no_tab_stop);
    user().presses(enter);
    EXPECT_EQ(converse(), key::f2);
}

TEST_F(ConverseStep, AClickedButtonValidatesUnlessItCancels) {
    panel().custom("NAME").required();
    panel().button("OK", key::f2);
    panel().button("Cancel", key::escape);
    // OK stops at the empty required field, while Cancel returns at once with the field still
    // empty.
    user().clicks(on("OK")).answers_box("Input is required").clicks(on("Cancel"));
    EXPECT_EQ(converse(), key::escape);
    user().clicks(on("NAME")).types("x").clicks(on("OK"));
    EXPECT_EQ(converse(), key::f2);
    EXPECT_EQ(trimmed(value_of("NAME")), "x");
}

TEST_F(ConverseStep, MnemonicsReachButtonsAndFields) {
    panel().with(panel_def::static_text_mnemonics);
    panel().entry("FIRST");
    panel().entry("NAME").with(field_def::mnemonic, 'N');
    panel().check_box("PAID", "~Paid");
    panel().button("~Grey", key::f5).with(field_def::output, Protection::greyed);
    panel().button("~Save", key::f2);
    panel().button("~Back", key::f3);
    // The first two steps aim at the greyed button, by its mnemonic and by its key, and must do
    // nothing. The rest tick PAID, move to NAME, type there and press Save.
    user()
        .presses(alt + 'G')
        .presses(function_key(5))
        .presses(alt + 'P')
        .presses(alt + 'N')
        .types("x")
        .presses(alt + 'S');
    EXPECT_EQ(converse(), key::f2);
    EXPECT_EQ(data()[converse_data::button_id], id_of("Save"));
    // Ten blanks for FIRST, then the x with nine blanks for NAME, then the y of the ticked box.
    EXPECT_EQ(as_text(field_area()), "          x         y");

    data().set(converse_data::next_fld_id, id_of("Save"));
    // With the cursor on a button the plain letter is enough, without Alt.
    user().types("b");
    EXPECT_EQ(converse(), key::f3);
}

TEST_F(ConverseStep, ALetterChoosesTheCustomFieldThatMarksIt) {
    panel().with(panel_def::v2_mnemonics);
    for (const char* text : {"~Open", "~New", "~Re~name"})
        panel().custom(text).initial(text).with(field_def::output, Protection::protect);
    user().types("n");
    EXPECT_EQ(converse(), key::enter);
    // Both the second and the third text have a mark before an n. The third field is the one
    // chosen, and the letter alone ends the converse as Enter.
    EXPECT_EQ(data()[converse_data::last_fld_id], 3);
}

TEST_F(ConverseStep, SynonymsStandForOtherKeys) {
    // The words are pairs of the meaning and the key pressed, so F1 comes back as Enter. A is
    // paired with itself and is typed as text although it is also a control key. B has no pair and
    // still returns.
    panel().control_keys({'A', 'B'}).with(panel_def::syns, words({key::enter, key::f1, 'A', 'A', key::tab, '*'}));
    panel().custom("TEXT");
    user().types("A*").presses(function_key(1)).types("B");
    EXPECT_EQ(converse(), key::enter);
    EXPECT_EQ(trimmed(value_of("TEXT")), "A*");
    EXPECT_EQ(converse(), 'B');
}

// A key made to stand for no key at all is not taken for a key word that the panel leaves unset.
TEST_F(ConverseStep, AKeyMadeToStandForNoKeyDoesNothing) {
    panel().with(panel_def::syns, words({key::none, key::f1}));
    panel().custom("A");
    panel().custom("B");
    user().presses(function_key(1)).presses(enter);
    EXPECT_EQ(converse(), key::enter);
    // Had F1 been matched with an unset cursor key, it could have moved the cursor to B before
    // Enter.
    EXPECT_EQ(data()[converse_data::last_fld_id], id_of("A"));
}

TEST_F(ConverseStep, ClosingReturnsWithoutValidation) {
    panel().entry("NAME").required();
    close_window();
    // The required field is empty, yet no box is answered here: closing does not validate.
    EXPECT_EQ(converse(), key::close);
}

TEST_F(ConverseStep, ClosingPressesTheEscapeButton) {
    panel().entry("NAME").required();
    panel().button("Cancel", key::escape);
    close_window();
    // With a button for Escape on the panel, the program gets that button's key in place of the
    // close key.
    EXPECT_EQ(converse(), key::escape);
}

TEST_F(ConverseStep, ACursorKeyCanBeAMenuAccelerator) {
    panel().with(panel_def::menu_rows, 1).custom("TEXT");
    window_record().set(window_def::menu_rows, 1);
    // The window is opened with room for the menu before the menu is defined for it.
    open();
    MenuBuilder{"MENU"}.submenu(1, "Edit").option(12, "Remove", key::del).end().define();
    user().presses(del);
    // In the field this key would delete a character. The menu option that uses it as its
    // accelerator comes first.
    EXPECT_EQ(converse(), key::menu);
    EXPECT_EQ(data()[converse_data::menu_id], 12);
}

// Also the space and a character that stands for itself, which a field would otherwise take as typed.
TEST_F(ConverseStep, EveryKeyButInsertReturnsWhenAskedFor) {
    panel().with(panel_def::syns, words({'A', 'A'})).custom("TEXT");
    data().set(converse_data::wait_sw, WaitMode::every_key);
    user().presses(ins).types("x A").presses(left_arrow);
    // Five keys are pressed but four returns are expected, as Insert is handled without ending the
    // converse.
    for (const int expected : std::initializer_list<int>{'x', key::spacebar, 'A', key::left})
        EXPECT_EQ(converse(), expected);
}

TEST_F(ConverseStep, AFirstControlKeyOf513MakesEveryKeyReturnOnlyOnAPanelWithAShortName) {
    panel().with(panel_def::ctrl_keys, words({513, key::enter})).custom("TEXT");
    user().types("x");
    EXPECT_EQ(converse(), 'x');

    // A name of eight characters is already too long for the special first key: here the x is
    // typed into the field and Enter returns.
    Conversation longer{"ORDERS01"};
    longer.panel().with(panel_def::ctrl_keys, words({513, key::enter})).custom("TEXT");
    longer.display();
    user().types("x").presses(enter);
    EXPECT_EQ(longer.converse(), key::enter);
    EXPECT_EQ(trimmed(longer.value_of("TEXT")), "x");
}

// F3 is listed to return without validation, but the panel hands every key over as it is.
TEST_F(ConverseStep, APanelThatTakesEveryKeyValidatesAKeyListedToSkipIt) {
    // The minus sign marks a key that returns without validation.
    panel().with(panel_def::all_keys_control_keys).control_keys({-key::f3}).entry("NAME").required();
    user().presses(function_key(3)).answers_box("Input is required");
    // F3 did not get past the empty field, so something else has to end the converse, and closing
    // does so without validating.
    close_window();
    EXPECT_EQ(converse(), key::close);
}

TEST_F(ConverseStep, TakesNoInputOnAPanelWithoutControlKeys) {
    panel().with(panel_def::ctrl_keys, "").entry("TEXT");
    // No step is queued, so the converse has to return by itself. It still places the cursor on
    // the first field.
    EXPECT_EQ(converse(), key::none);
    EXPECT_EQ(data()[converse_data::next_fld_id], 1);
}

TEST_F(ConverseStep, ReportsClicksWithTheFieldAndCellUnderTheMouse) {
    panel().entry("FIRST");
    panel().custom("SHOWN").at(4, 10).display_only();
    data().set(converse_data::mouse_sw, MouseMode::all_clicks);
    data().set(converse_data::row_col_sw, row_col::report_mouse_cell);
    user().clicks(on_cell(4, 13), Button::right).clicks(on_cell(9, 40));
    EXPECT_EQ(converse(), key::click_right);
    // The last field is the one under the mouse, even though it takes no input, while the next
    // field is still FIRST, which keeps the cursor.
    EXPECT_EQ(data()[converse_data::last_fld_id], id_of("SHOWN"));
    EXPECT_EQ(data()[converse_data::next_fld_id], id_of("FIRST"));
    EXPECT_EQ(data()[converse_data::last_col], 13);
    // The second click hits no field and is reported just the same, with the row of its cell.
    EXPECT_EQ(converse(), key::mouse);
    EXPECT_EQ(data()[converse_data::last_row], 9);
}

TEST_F(ConverseStep, TheCursorMovesFreelyWhereNoFieldTakesInput) {
    panel().size(20, 6).custom("SHOWN").display_only();
    user().presses(up_arrow).presses(down_arrow, 9).presses(right_arrow, 2).presses(tab).presses(enter);
    converse();
    // Nine steps down end on row 5, the last of six rows counted from 0. Tab finds no field to go
    // to and leaves the column at 2.
    EXPECT_EQ(data()[converse_data::cursor_row], 5);
    EXPECT_EQ(data()[converse_data::cursor_col], 2);
    user().clicks(on_cell(3, 11)).presses(enter);
    converse();
    EXPECT_EQ(data()[converse_data::cursor_row], 3);
    EXPECT_EQ(data()[converse_data::cursor_col], 11);
}

// A scrollable width says nothing of the height: each way the cursor stops at its own extent.
TEST_F(ConverseStep, TheFreeCursorStopsAtTheWidthAndHeightEachOnItsOwn) {
    panel().size(20, 6).with(panel_def::tot_width, 30).custom("SHOWN").display_only();
    user().presses(down_arrow, 9).presses(right_arrow, 40).presses(enter);
    converse();
    EXPECT_EQ(data()[converse_data::cursor_row], 5);
    // The total width of 30 allows columns up to 29, beyond the panel's own 20, while the rows
    // still end at 5.
    EXPECT_EQ(data()[converse_data::cursor_col], 29);
}

// The program asks for the free cursor for the first key only; after it the cursor goes to a field.
TEST_F(ConverseStep, AFreeCursorThatTheProgramAskedForLastsOneKey) {
    panel().entry("NAME").at(2, 5);
    data().set(converse_data::row_col_sw, row_col::no_field);
    // The arrow is the one key that the free cursor lasts for, so the x already goes into NAME.
    user().presses(right_arrow).types("x").presses(enter);
    EXPECT_EQ(converse(), key::enter);
    EXPECT_EQ(trimmed(value_of("NAME")), "x");
    EXPECT_EQ(data()[converse_data::last_fld_id], id_of("NAME"));
}

TEST_F(ConverseStep, TheWindowFollowsTheCursorAndTheCursorTheWindow) {
    window_record().set(window_def::height, 20);
    window_record().set(window_def::tot_height, 60);
    window_record().set(window_def::tot_width, 60);
    panel().size(60, 60).entry("HIGH").at(3, 2);
    panel().custom("LOW").at(24, 2);
    user().presses(tab);
    EXPECT_EQ(field_reached(), "LOW");
    // With 20 rows in view from row 7, the last visible row is 26, which keeps two rows below the
    // cursor in row 24.
    EXPECT_EQ(top_row(), 7);
    user().presses(tab);
    EXPECT_EQ(field_reached(), "HIGH");
    // Going up keeps the same margin above: the cursor in row 3 has rows 1 and 2 over it.
    EXPECT_EQ(top_row(), 1);
    user().presses(page_down);
    EXPECT_EQ(field_reached(), "LOW");
}

// Adds a field at row 70 of a 90-row window of which 20 rows show, so that there is room to tell a
// longer scroll from the usual one. The usual one would stop at top row 53, two rows short of
// putting LOWEST at the bottom edge.
class TallPanel : public ConverseStep {
protected:
    TallPanel() {
        window_record().set(window_def::height, 20);
        window_record().set(window_def::tot_height, 90);
        window_record().set(window_def::tot_width, 60);
        panel().size(60, 90).entry("HIGH").at(3, 2);
        panel().custom("LOW").at(24, 2);
        panel().custom("LOWEST").at(70, 2);
    }
};

TEST_F(TallPanel, AConfiguredStepScrollsFurtherButKeepsTheCursorInView) {
    configure("VTS", "400");
    user().presses(tab, 2);
    EXPECT_EQ(field_reached(), "LOWEST");
    // The long step is cut off at 70, which is the last possible top row (90 less 20) and also the
    // row of LOWEST, so the cursor is still visible.
    EXPECT_EQ(top_row(), 70);
}

TEST_F(TallPanel, TheCursorCanStayBehindUntilItMovesOn) {
    configure("NCS", "1");
    user().presses(page_down);
    EXPECT_EQ(field_reached(), "HIGH");
    // The top row is now below row 3, so the cursor is out of view and still in HIGH.
    EXPECT_GT(top_row(), 3);
    user().presses(tab, 2);
    EXPECT_EQ(field_reached(), "LOWEST");
    // Moving the cursor brings it back into view with the usual margin: 53 to 72 are shown, two
    // rows past row 70.
    EXPECT_EQ(top_row(), 53);
}

TEST_F(ConverseStep, ATimeOutDropsTheEditAndKeepsTheCursor) {
    panel().entry("FIRST");
    panel().custom("SECOND");
    open();
    // The buffer is set after the window is open and plays the keys in order: to SECOND, one
    // letter, then the time-out while that letter is still being edited.
    call(Function::set_keyboard_buffer, buffer_record(words({key::tab, 'x', key::timeout})));
    EXPECT_EQ(converse(), key::timeout);
    EXPECT_EQ(trimmed(value_of("SECOND")), "");
    // This converse begins with no other move, so the field it reports is where the time-out left
    // the cursor.
    EXPECT_EQ(field_reached(), "SECOND");
}

TEST_F(ConverseStep, TheKeyboardBufferFeedsKeysAndAnEmptyOneLosesNone) {
    panel().custom("TEXT").length(3);
    open();
    // The zero between the letters puts nothing into the field and does not end the buffer.
    call(Function::set_keyboard_buffer, buffer_record(words({'a', 0, 'b', key::enter})));
    EXPECT_EQ(converse(), key::enter);
    EXPECT_EQ(value_of("TEXT"), "ab ");

    call(Function::set_keyboard_buffer, buffer_record(""));
    // The new buffer is set from inside the running converse, after c has been typed. The D that
    // follows -1 arrives as a small d, and the two letters overwrite the a and b of the first
    // call.
    user().types("c").does([] { call(Function::set_keyboard_buffer, buffer_record(words({-1, 'D', key::enter}))); });
    EXPECT_EQ(converse(), key::enter);
    EXPECT_EQ(value_of("TEXT"), "cd ");
}

} // namespace
} // namespace wyn::test
