/*
 * Plays scripted keystrokes and clicks against a panel's input controls and compares what the
 * program gets back. A test defines its fields, queues steps on user() and then calls converse(),
 * which plays them until a key ends the conversation. Steps left over wait for the next
 * converse(), so one script can span several calls. Checks that need the live window are queued
 * among the steps with does(), while stored values are compared after the return.
 */
#include "core/text/text.h"
#include "tests/support/library_test.h"

namespace wyn::test {
namespace {

using EntryControl = LibraryTest;

// Blanks in front do not make a text that runs past the field an empty one.
TEST_F(EntryControl, RefusesMoreThanTheFieldHolds) {
    // The fourth character is the one too many, whatever stands in front of it. Backspace takes
    // off just that one, so Enter then stores "abc" in the first round and three blanks in the
    // second.
    panel().entry("CODE").length(3);
    for (const std::string_view typed : {"abcd", "   d"}) {
        set_value("CODE", "");
        user().types(typed).presses(enter).answers_box("Input exceeds field size").presses(backspace).presses(enter);
        converse();
        EXPECT_EQ(value_of("CODE"), typed.substr(0, 3));
    }
}

TEST_F(EntryControl, TakesBackOneKeystrokeNotTheWholeRun) {
    configure("EDT", "193");
    panel().with(panel_def::curs_skip, YesNo::no);
    panel().entry("TEXT").length(3);
    panel().entry("QTY").picture("999");
    // The text fills TEXT and the arrow puts the caret before c. The x finds no room and is
    // dropped alone, so Backspace removes b and leaves "ac"; undoing the whole run would have lost
    // the text.
    user().types("abc").presses(left_arrow).types("x").presses(backspace).presses(tab);
    // The message refuses x, but the 1 before it stays, so the 2 makes 12 and the picture stores
    // "012".
    user().types("1x").answers_box("Input must be numeric").types("2").presses(enter);
    converse();
    EXPECT_EQ(as_text(field_area()), "ac 012");
}

// The program said where the caret goes, even if that lies past the end of the field.
TEST_F(EntryControl, ResumesAtTheReportedColumnPastTheEndOfItsText) {
    panel().entry("FIND").length(3).with(field_def::return_on_change).with(field_def::blank_first, YesNo::no);
    data().set(converse_data::key, key::change_field);
    // Column 5 lies beyond length 3, so the text is filled up to five blanks. They count neither
    // as a change nor as too much input: the key returned is Enter, and no message appears.
    data().set(converse_data::last_col, 5);
    user().does([this] { EXPECT_EQ(text_of(control("FIND")), "     "); }).presses(enter);
    EXPECT_EQ(converse(), key::enter);
}

TEST_F(EntryControl, OvertypesWhenConfiguredUntilInsertIsPressed) {
    configure("EDT", "2");
    panel().entry("TEXT");
    set_value("TEXT", "ABC");
    // The x replaces A and gives "xBC"; after Ins the y goes in before B and pushes the rest on.
    user().presses(home).types("x").presses(ins).types("y").presses(enter);
    converse();
    EXPECT_EQ(trimmed(value_of("TEXT")), "xyBC");
}

// Checking digits as they are typed takes nothing away from the other rules.
TEST_F(EntryControl, ANumericFieldCheckedWhileTypingStillOvertypesAndSkipsWhenFull) {
    configure("EDT", "66");
    panel().entry("QTY").picture("999");
    panel().entry("NEXT").length(2);
    set_value("QTY", "123");
    // The digits 4, 5 and 6 replace 1, 2 and 3. The last one fills QTY and moves the cursor on, so
    // the x lands in NEXT.
    user().presses(home).types("456x").presses(enter);
    converse();
    EXPECT_EQ(as_text(field_area()), "456x ");
}

TEST_F(EntryControl, TypesOverASelectionWithoutTakingTheCharacterBehindIt) {
    configure("EDT", "2");
    panel().entry("TEXT");
    set_value("TEXT", "ABCDEF");
    // The selection is BC, so x replaces two characters. If overtyping also took the next one,
    // "AxEF" would be left.
    user().presses(home).presses(right_arrow).presses(shift + right_arrow, 2).types("x").presses(enter);
    converse();
    EXPECT_EQ(trimmed(value_of("TEXT")), "AxDEF");
}

TEST_F(EntryControl, KeepsTheSlashesOfADateInPlace) {
    configure("EDT", "1");
    panel().entry("DAY").picture("MM/DD/YYYY");
    panel().entry("NEXT").length(2);
    // The user types eight digits and no slashes. They are stored year first, as 19991231, and the
    // full field passes the x on to NEXT.
    user().types("12311999x").presses(enter);
    converse();
    EXPECT_EQ(as_text(field_area()), "19991231x ");
}

TEST_F(EntryControl, AClickKeepsTheTextWhereTabSelectsIt) {
    panel().entry("FIRST");
    panel().entry("SECOND");
    set_value("FIRST", "one");
    set_value("SECOND", "two");
    // After the click the caret stands behind "two", so "!" is added to it. Tab goes round from
    // the last field to FIRST and selects "one", which the next "!" replaces.
    user().clicks(on("SECOND")).types("!").presses(tab).types("!").presses(enter);
    converse();
    EXPECT_EQ(as_text(field_area()), "!         two!      ");
}

TEST_F(EntryControl, ExchangesItsSelectionWithTheProgram) {
    panel().entry("TEXT").with(field_def::blank_first, YesNo::no);
    set_value("TEXT", "abcdef");
    // With this setting the vertical number is the offset of the selection, counted from zero, and
    // the horizontal one its length. Offset 1 and length 2 select "bc", which X replaces. The user
    // then selects "de" in "aXdef", reported as offset 2 and length 2.
    data().set(converse_data::disp_sw, DisplacementUse::text_selection);
    data().set(converse_data::next_vert, 1);
    data().set(converse_data::next_hor, 2);
    user().types("X").presses(shift + right_arrow, 2).presses(enter);
    converse();
    EXPECT_EQ(trimmed(value_of("TEXT")), "aXdef");
    EXPECT_EQ(data()[converse_data::last_vert], 2);
    EXPECT_EQ(data()[converse_data::last_hor], 2);
}

TEST_F(EntryControl, StoresSeveralLinesBeyondTheEditorsCapacity) {
    panel().control_keys({key::f2});
    panel().entry("NOTES").length(700).size(40, 8).with(field_def::curs_skip, Usage::multi_scroll);
    set_value("NOTES", std::string(600, 'a'));
    // Enter breaks the line here instead of ending the conversation, so F2 has to do that. The
    // break is stored as two characters, which makes 605 in all before the padding.
    user().types("one").presses(enter).presses(function_key(2));
    EXPECT_EQ(converse(), key::f2);
    EXPECT_EQ(value_of("NOTES"), padded("one\r\n" + std::string(600, 'a'), 700));
}

TEST_F(EntryControl, StoresWhatItsSpinButtonSets) {
    panel().entry("COUNT").picture("999").with(field_def::curs_skip, Usage::spin_button);
    set_value("COUNT", "005");
    user().presses(up_arrow, 2).presses(enter);
    converse();
    EXPECT_EQ(value_of("COUNT"), "007");
}

using ChoiceButtons = LibraryTest;

TEST_F(ChoiceButtons, ACheckBoxFlipsBySpaceClickAndLetter) {
    panel().entry("TEXT");
    panel().check_box("PAID", "~Paid");
    // Queues a check rather than making one, so it must copy the pointer: the lambda runs in
    // converse(), long after this call has returned. Stored value and visible check mark are
    // compared together.
    const auto expect = [this](const char* value) {
        user().does([=, this] {
            EXPECT_EQ(value_of("PAID"), value);
            EXPECT_EQ(SendMessageA(control("PAID"), BM_GETCHECK, 0, 0), *value == 'y');
        });
    };
    user().clicks(on("PAID")), expect("y");
    user().presses(space), expect("n");
    user().types("p"), expect("y");
    user().clicks(on("PAID")), expect("n");
    user().presses(enter);
    EXPECT_EQ(converse(), key::enter);
    // The last click leaves the box unchecked again, yet the flips on the way still count as a
    // change.
    EXPECT_EQ(data()[converse_data::chg_sw], YesNo::yes);
}

TEST_F(ChoiceButtons, AClickDoesNotCountWhileTheFieldBeforeIsInvalid) {
    panel().entry("NAME").required();
    panel().check_box("PAID", "Paid");
    // The click tries to leave NAME while it is empty. The message keeps the cursor there, so x
    // goes into NAME, and neither the stored value nor the button may have flipped.
    user().clicks(on("PAID")).answers_box("Input is required").types("x").presses(enter);
    converse();
    EXPECT_EQ(as_text(field_area()), "x         n");
    EXPECT_EQ(SendMessageA(control("PAID"), BM_GETCHECK, 0, 0), BST_UNCHECKED);
}

TEST_F(ChoiceButtons, RadioButtonsFollowArrowsLettersAndClicks) {
    panel().radio_button("CASH", "~Cash", "c");
    panel().radio_button("CARD", "Ca~rd", "r");
    panel().radio_button("BILL", "~Bill", "b").with(field_def::prog_ctrl, ProgramControl::if_selected);
    panel().entry("AFTER").length(2);
    panel().entry("LAST").length(2);
    // The three buttons share one stored character, which is why CASH reads "r" once CARD is
    // chosen and the field area holds one letter for all three. Tab leaves them together and goes
    // to AFTER.
    panel().group({"CASH", "CARD", "BILL"}).one_choice();
    set_value("CASH", "c");
    user().presses(down_arrow).does([this] { EXPECT_EQ(value_of("CASH"), "r"); });
    user().types("c").does([this] { EXPECT_EQ(value_of("CASH"), "c"); });
    user().presses(tab).types("x").clicks(on("BILL"));
    EXPECT_EQ(converse(), key::select);
    EXPECT_EQ(as_text(field_area()), "bx   ");
}

using PictureButtons = LibraryTest;

TEST_F(PictureButtons, ReturnTheirKeyForSpaceEnterAndAClick) {
    panel().control_keys({key::f6}).entry("TEXT");
    FieldBuilder& button = panel().add_field(ControlKind::image, "GO").size(6, 2).with(field_def::help_key, key::f6);
    button.with(field_def::type, FieldType::bitmap_push_button).with(field_def::spec_fmt, SpecialFormat::button_text);
    // One script serves three conversations. The button still has the cursor after the first
    // return, so Enter presses it again; Tab then goes round to TEXT before the click.
    user().presses(tab).presses(space).presses(enter).presses(tab).types("x").clicks(on("GO"));
    for (int press = 0; press < 3; ++press) EXPECT_EQ(converse(), key::f6);
    EXPECT_EQ(trimmed(value_of("TEXT")), "x");
}

using ListInput = LibraryTest;

TEST_F(ListInput, StoresTheChosenEntry) {
    panel().entry("TEXT");
    panel().list_box("FRUIT", {"apple", "fig", "pear"}).at(3, 2);
    // Nothing is chosen at first, so the first arrow takes apple and the second fig.
    user().presses(tab).presses(down_arrow, 2).does([this] { EXPECT_EQ(value_of("FRUIT"), "fig  "); });
    user().presses(tab).double_clicks([this] { return on_screen(control("FRUIT"), {20, 4}); });
    EXPECT_EQ(converse(), key::enter);
    EXPECT_EQ(value_of("FRUIT"), "apple");
}

// Shares one list field among tests that fill it from the disk. Call define() once and then
// choose() as often as needed, since each call sets a new path and runs a conversation of its own.
class FileLists : public LibraryTest {
protected:
    // Chooses an entry of a list that shows the path.
    std::string choose(const std::string& path, const char* entry) {
        set_value("LIST", path);
        // LB_SELECTSTRING finds an entry by its beginning, and -1 searches from the top. So
        // "a-long" is enough for the whole file name.
        user().does(
            [=, this] { ASSERT_NE(SendMessageA(control("LIST"), LB_SELECTSTRING, -1, LPARAM(entry)), LB_ERR); });
        user().presses(enter);
        converse();
        return std::string{trimmed(value_of("LIST"))};
    }
    void define(std::string_view kind, int length) {
        // Writing the file also provides the folder "old" that the lists must show.
        write_file("data\\old\\a-long-file-name.txt", "");
        FieldBuilder& list = panel().list_box("LIST", {kind}).with(field_def::prog_len, length);
        list.with(field_def::item_len, 200).with(field_def::max_len, 200);
    }
    const std::string folder = test_folder() + "\\data\\";
};

TEST_F(FileLists, AFolderListWalksTheTree) {
    define("DIRLIST", 200);
    EXPECT_EQ(choose(folder, "[old]"), folder + "old\\");
    EXPECT_EQ(choose(folder + "old\\", "[..]"), folder);
    EXPECT_EQ(choose(folder, "[-c-]"), "c:\\");
}

TEST_F(FileLists, AFileListStoresAsMuchOfThePathAsFits) {
    // The program's length equals that of the pattern. Behind "old\" the five characters of
    // "*.txt" leave room for just "a-lon".
    const std::string pattern = folder + "old\\*.txt";
    define("FILELIST", static_cast<int>(pattern.size()));
    EXPECT_EQ(choose(pattern, "a-long"), folder + "old\\a-lon");
}

TEST_F(FileLists, AListWithShortEntriesStillKnowsTheWholePath) {
    define("DIRLIST", 200);
    // Eight characters are too few even for "\data\old\", so the path cannot be rebuilt from what
    // an entry holds.
    panel().field("LIST").with(field_def::item_len, 8);
    EXPECT_EQ(choose(folder, "[old]"), folder + "old\\");
    EXPECT_EQ(choose(folder + "old\\", "[..]"), folder);
}

TEST_F(FileLists, ADriveListStoresTheLetterAndItsColon) {
    define("DRVLIST", 200);
    EXPECT_EQ(choose("", "[-c-]"), "c:");
}

using ComboInput = LibraryTest;

TEST_F(ComboInput, StoresAChosenOrATypedText) {
    panel().combo_box("FRUIT", {"apple", "fig", "pear"});
    set_value("FRUIT", "apple");
    // Two arrows from apple arrive at fig. The second conversation selects the whole text and
    // types over it; "kiwi" is no entry of the list but is stored all the same.
    user().presses(down_arrow, 2).presses(enter).presses(home).presses(shift + end_key).types("kiwi").presses(enter);
    converse();
    EXPECT_EQ(value_of("FRUIT"), "fig  ");
    converse();
    EXPECT_EQ(value_of("FRUIT"), "kiwi ");
}

TEST_F(ComboInput, KeepsOnlyAValidTextWhenLeftWithoutValidation) {
    panel().combo_box("SIZE", {"S", "M", "L"}).with(field_def::disc_vals, "SML");
    set_value("SIZE", "S");
    // Escape returns without validation. M is among the allowed values and is kept, whereas X is
    // not, so the second return leaves M in place.
    user().presses(down_arrow, 2).presses(escape).presses(home).presses(shift + end_key).types("X").presses(escape);
    converse();
    converse();
    EXPECT_EQ(value_of("SIZE"), "M");
}

TEST_F(ComboInput, TakesAnyTextWhereThePanelIgnoresEdits) {
    panel().with(panel_def::ignore_edits);
    panel().combo_box("SIZE", {"S", "M", "L"}).with(field_def::disc_vals, "SML");
    set_value("SIZE", "S");
    user().presses(home).presses(shift + end_key).types("X").presses(enter);
    converse();
    EXPECT_EQ(value_of("SIZE"), "X");
}

TEST_F(ComboInput, TakesAnEntryClickedInItsOpenList) {
    panel().entry("TEXT");
    FieldBuilder& combo =
        panel().combo_box("FRUIT", {"apple", "fig", "pear"}).with(field_def::type, FieldType::drop_down_no_entry);
    combo.with(field_def::prog_ctrl, ProgramControl::if_selected);
    set_value("FRUIT", "pear");
    // The second position is worked out only when its step is played, because the list has to be
    // open by then.
    user().clicks(on("FRUIT")).clicks([this] {
        COMBOBOXINFO parts{};
        // GetComboBoxInfo fails unless the size is set beforehand.
        parts.cbSize = sizeof parts;
        GetComboBoxInfo(control("FRUIT"), &parts);
        return on_screen(parts.hwndList, {20, 4});
    });
    EXPECT_EQ(converse(), key::select);
    EXPECT_EQ(value_of("FRUIT"), "apple");
}

using FieldOfUnknownKind = LibraryTest;

// Such a field takes no input, but it must not hold the cursor for ever.
TEST_F(FieldOfUnknownKind, LetsTheCursorPass) {
    panel().entry("FIRST").length(2);
    panel().entry("ODD").length(2).with(field_def::ctrl_type, static_cast<ControlKind>('z'));
    panel().entry("LAST").length(2);
    // The first Tab stops on ODD and the second leaves it. Were ODD passed over, the x would end
    // up in FIRST.
    user().presses(tab).presses(tab).types("x").presses(enter);
    EXPECT_EQ(converse(), key::enter);
    EXPECT_EQ(value_of("LAST"), "x ");
}

using ScrollBarInput = LibraryTest;

TEST_F(ScrollBarInput, MovesBetweenZeroAndAHundred) {
    panel().scroll_bar("LEVEL").with(field_def::output, Protection::none).with(field_def::prog_len, 6);
    panel().entry("TEXT");
    set_value("LEVEL", "000095");
    // Page Down from 95 is cut off at 100, and the arrow then goes back to 99. The click near the
    // top hits the bar's own arrow and takes off one more.
    user().presses(page_down).presses(up_arrow).presses(tab).does([this] { EXPECT_EQ(value_of("LEVEL"), "000099"); });
    user().clicks([this] { return on_screen(control("LEVEL"), {6, 6}); }).presses(enter);
    converse();
    EXPECT_EQ(value_of("LEVEL"), "000098");
    EXPECT_EQ(GetScrollPos(control("LEVEL"), SB_CTL), 98);
}

} // namespace
} // namespace wyn::test
