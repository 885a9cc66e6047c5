// What the library's own editor and the system's entry control must both do.
#include "core/text/text.h"
#include "tests/support/library_test.h"

namespace wyn::test {
namespace {

// Each test runs once for each control kind. Where the kinds need different keystrokes,
// is_custom() chooses them, while the data expected in the program's area is the same for both.
class EntryFields : public LibraryTest, public testing::WithParamInterface<ControlKind> {
protected:
    // With skipping off for the panel, a field typed full keeps the cursor, so the scripts press
    // tab to reach the next one. SkipOnWhenFull turns it on again for a single field.
    EntryFields() { panel().with(panel_def::curs_skip, YesNo::no); }

    // Typing replaces what the field holds, as it does in a control whose text is selected.
    FieldBuilder& field(std::string_view name) {
        // The builder is returned so that a test can override what is set here. Tests that work on
        // the text already in a field turn blank_first off again.
        return panel().entry(name).with(field_def::ctrl_type, GetParam()).with(field_def::blank_first, YesNo::yes);
    }
    bool is_custom() const { return GetParam() == ControlKind::custom; }

    // Replaces the whole text of the field at the cursor. The system control needs its text
    // selected first, with home and shift+end; the custom editor clears the field at the first
    // character because of blank_first.
    User& types_anew(std::string_view text) {
        if (!is_custom()) user().presses(home).presses(shift + end_key);
        return user().types(text);
    }
    // Compares window text for the system control alone. For the custom kind it returns without
    // checking anything, so a test must also check the data area.
    void expect_control_text(std::string_view name, std::string_view text) {
        if (is_custom()) return;
        EXPECT_EQ(text_of(control(name)), text);
    }

    // A second window below this one, with a field of its own to click into.
    Conversation& other_window() {
        // The conversation is stored in the fixture, so the reference stays good until the test
        // ends. A second call would destroy the first conversation and leave its reference
        // dangling.
        Conversation& other = other_.emplace(Name{"OTHER"});
        other.window_record().set(window_def::row, 120);
        other.panel().size(30, 5).entry("NOTE");
        panel().size(30, 5);
        return other;
    }

private:
    // Empty unless a test calls other_window(). As a member of the derived class it is destroyed
    // before the LibraryTest base is.
    std::optional<Conversation> other_;
};

INSTANTIATE_TEST_SUITE_P(Kinds, EntryFields, testing::Values(ControlKind::custom, ControlKind::entry),
                         [](const auto& kind) { return kind.param == ControlKind::custom ? "Custom" : "Control"; });

TEST_P(EntryFields, StoreTextNumbersAndDates) {
    field("NAME").with(field_def::letter_case, LetterCase::first_upper);
    field("AMOUNT").picture("ZZ,ZZ9.99-").with(field_def::justify, Justify::right);
    field("CODE").length(4).with(field_def::justify, Justify::right).with(field_def::letter_case, LetterCase::upper);
    field("BORN").picture("MM/DD/YYYY");
    // User steps are queued and played back while converse() runs, so the whole script has to be
    // written before the call.
    user().types("ann lee").presses(tab).types("-1234.5").presses(tab).types("ab").presses(tab);
    // The custom editor takes just the eight digits of the picture MM/DD/YYYY, while in the system
    // control the slashes are typed as well.
    user().types(is_custom() ? "02292000" : "02/29/2000").presses(enter);

    EXPECT_EQ(converse(), key::enter);
    // The fields lie end to end without separators: ten bytes of name, seven digits for the
    // amount, four of code and the date as year, month, day. -1234.5 becomes 0123450 without its
    // point, and the minus sign turns the last digit 0 into p.
    EXPECT_EQ(as_text(field_area()), "Ann lee   012345p  AB20000229");
    EXPECT_EQ(data()[converse_data::chg_sw], YesNo::yes);
    EXPECT_EQ(data()[converse_data::last_fld_id], id_of("BORN"));
    expect_control_text("AMOUNT", "1,234.50-");
}

// Passing through a field must not rewrite it. If it did, "lower" would come back in capitals and
// moved to the right, and 007 might lose its zeros; the change switch would no longer be unset.
TEST_P(EntryFields, LeaveUntouchedFieldsAsTheyAre) {
    field("TEXT").with(field_def::letter_case, LetterCase::upper).with(field_def::justify, Justify::right);
    field("NUMBER").picture("ZZ9");
    set_value("TEXT", "lower");
    set_value("NUMBER", "007");
    user().presses(tab).presses(enter);
    converse();
    EXPECT_EQ(as_text(field_area()), "lower     007");
    EXPECT_EQ(data()[converse_data::chg_sw], YesNo::unset);
}

TEST_P(EntryFields, RefuseInvalidInputAndLeaveTheDataAsItWas) {
    field("QTY").picture("-ZZ9").range("010", "100");
    field("SIZE").length(1).with(field_def::disc_vals, "SML");
    field("WORD").with(field_def::imbed_blanks, YesNo::no);
    field("DAY").picture("MM/DD/YYYY");
    // Three digits, one letter, ten bytes of text and an eight-digit date. Each right answer below
    // equals what is already stored, so the same string serves for the check after every refusal
    // and at the end.
    const std::string before = "050Mword      20010101";
    copy_padded(field_area(), before);
    const struct {
        std::string_view wrong, message, right;
    } attempts[] = {
        {"-50", "Input is out of range", "50"},
        {"X", "Invalid value entered", "M"},
        {"a b", "Input must not have embedded blanks", "word"},
        {is_custom() ? "02292001" : "02/29/2001", "Input must be a valid date",
         is_custom() ? "01012001" : "01/01/2001"},
    };
    for (const auto& attempt : attempts) {
        types_anew(attempt.wrong).presses(tab).answers_box(attempt.message, IDOK, "Input error");
        // The check is queued as a step of its own because it must run between the refusal and the
        // correction, while converse() is still under way.
        user().does([&] { EXPECT_EQ(as_text(field_area()), before); });
        types_anew(attempt.right).presses(tab);
    }
    user().presses(enter);
    EXPECT_EQ(converse(), key::enter);
    EXPECT_EQ(as_text(field_area()), before);
}

TEST_P(EntryFields, DiscreteValuesExtendARange) {
    field("QTY").picture("999").range("010", "100").with(field_def::disc_vals, "150");
    // 120 lies outside the range and is not in the list. With discrete values defined, the refusal
    // uses their message and not the one for the range.
    types_anew("120").presses(enter).answers_box("Invalid value entered");
    types_anew("150").presses(enter);
    converse();
    EXPECT_EQ(value_of("QTY"), "150");
}

// The custom editor refuses the x as it is typed and keeps the 1. The system control accepts it
// and complains at enter, so there the x must be erased before the 2 is typed. Both end with 12,
// stored as 012.
TEST_P(EntryFields, RefuseALetterInANumber) {
    field("QTY").picture("999");
    user().types("1x");
    if (!is_custom()) user().presses(enter);
    user().answers_box("Input must be numeric");
    if (!is_custom()) user().presses(backspace);
    user().types("2").presses(enter);
    converse();
    EXPECT_EQ(value_of("QTY"), "012");
}

TEST_P(EntryFields, ARequiredFieldCanBeLeftBackwardsOnlyWhereThePanelAllows) {
    // yes_b lets the user leave an empty required field for an earlier one, while tab or a click
    // on a later field is refused.
    panel().with(panel_def::override_req, OverrideRequired::yes_b);
    field("FIRST");
    field("COUNT").picture("999").required();
    field("LAST");
    user().presses(tab).presses(tab).answers_box("Input is required");
    user().clicks(on("LAST")).answers_box("Input is required");
    // COUNT is left twice without input, by shift+tab and by a click on FIRST. Enter is then
    // pressed in FIRST, and COUNT keeps its zeros.
    user().presses(shift + tab).types("a").presses(tab).clicks(on("FIRST")).presses(enter);
    converse();
    EXPECT_EQ(data()[converse_data::last_fld_id], id_of("FIRST"));
    EXPECT_EQ(as_text(field_area()), "a         000          ");
}

TEST_P(EntryFields, AnExitWithoutValidationDropsTheEdit) {
    // F3 is registered with its code negated, which makes it an exit without validation;
    // converse() still reports the plain key::f3.
    panel().control_keys({-key::f3});
    field("QTY").picture("999").range("010", "100");
    set_value("QTY", "050");
    // The 20 is within the range, so its absence at the end shows that the edit is dropped for the
    // way of leaving and not for its value.
    user().types("999").presses(escape).types("20").presses(function_key(3));
    EXPECT_EQ(converse(), key::escape);
    EXPECT_EQ(converse(), key::f3);
    EXPECT_EQ(value_of("QTY"), "050");
    expect_control_text("QTY", "050");
}

TEST_P(EntryFields, APanelMayPassValidDataOnEveryExit) {
    panel().with(panel_def::always_pass_data);
    field("QTY").picture("999").range("010", "100");
    // The first escape stores 20 as 020. The second finds 999 out of range, so the 020 stays.
    user().types("20").presses(escape).types("999").presses(escape);
    converse();
    converse();
    EXPECT_EQ(value_of("QTY"), "020");
}

TEST_P(EntryFields, AProtectedFieldTakesTheCursorButNoInput) {
    field("FIXED").with(field_def::output, Protection::protect);
    set_value("FIXED", "stays");
    user().types("x").presses(del).presses(enter);
    converse();
    EXPECT_EQ(value_of("FIXED"), "stays     ");
}

TEST_P(EntryFields, WriteNoFurtherThanTheProgramsLengthOrArea) {
    field("SHORT").length(8).with(field_def::prog_len, 3).with(field_def::own_prog_len);
    field("BEYOND").length(8);
    data().set(converse_data::field_len, 7); // the area ends inside the second field
    // Eleven bytes cover both fields in full, three of SHORT and eight of BEYOND, so that a write
    // past the declared seven shows up. BEYOND is left out whole, even though its first four bytes
    // would fit.
    const Bytes all{field_area().data(), 11};
    fill_bytes(all, '#');
    user().types("abcdefgh").presses(tab).types("12345678").presses(enter);
    converse();
    EXPECT_EQ(as_text(all), "abc########");
}

TEST_P(EntryFields, AFieldLongerThanTheEditorKeepsItsTail) {
    field("LONG").length(600);
    set_value("LONG", std::string(600, '#'));
    user().types("new").presses(enter);
    converse();
    // The editor holds 500 characters: three typed and 497 blanks replace that much, and the last
    // 100 bytes keep their old content.
    EXPECT_EQ(value_of("LONG"), "new" + std::string(497, ' ') + std::string(100, '#'));
}

TEST_P(EntryFields, SurviveACursorColumnFarOutsideTheField) {
    field("TEXT").length(4).with(field_def::blank_first, YesNo::no);
    data().set(converse_data::row_col_sw, row_col::column_in_field);
    for (const int column : {30000, -30000}) {
        set_value("TEXT", "abcd");
        data().set(converse_data::cursor_col, column);
        user().presses(del).presses(enter);
        converse();
        // A column beyond the end puts the cursor behind the text, where del finds nothing to
        // remove. One before the start counts as the first column, and del takes the a.
        EXPECT_EQ(value_of("TEXT"), column > 0 ? "abcd" : "bcd ");
    }
}

TEST_P(EntryFields, ReportEveryChangeAndResumeAtTheSameColumn) {
    configure("EDT", "1");
    field("FIND").with(field_def::return_on_change).with(field_def::blank_first, YesNo::no);
    user().types("a b").presses(backspace).types("c").presses(enter);
    // Each keystroke ends one converse(), five in all. The values are trimmed, so the blank after
    // a, typed or left by backspace, does not show; b and c land behind it only if the cursor
    // resumes where it was.
    for (const char* expected : {"a", "a", "a b", "a", "a c"}) {
        ASSERT_EQ(converse(), key::change_field);
        EXPECT_EQ(trimmed(value_of("FIND")), expected);
        EXPECT_EQ(data()[converse_data::wait_sw], WaitMode::standard);
    }
    EXPECT_EQ(converse(), key::enter);
}

TEST_P(EntryFields, SkipOnWhenFull) {
    configure("EDT", "1");
    field("FIRST").length(2).with(field_def::curs_skip, Usage::skip);
    field("SECOND").length(2);
    user().types("abcde").presses(enter);
    converse();
    // The third character goes into SECOND because FIRST is full after two. SECOND does not skip,
    // so the e finds no room and is dropped.
    EXPECT_EQ(as_text(field_area()), "abcd");
}

TEST_P(EntryFields, ADeniedSwitchBringsTheInvalidTextBackToItsOwnField) {
    Conversation& other = other_window();
    field("QTY").picture("999").range("010", "100");
    other.display();
    data().set(converse_data::switch_sw, SwitchMode::report_denied);

    user().types("999").clicks(other.on_cell(4, 25));
    // The click is turned down because 999 is out of range, and this call returns before any
    // message is shown. The box comes up in the next call, with the text back in QTY to be
    // corrected.
    EXPECT_EQ(converse(), key::switch_denied);
    user().answers_box("Input is out of range");
    types_anew("20").presses(enter);
    EXPECT_EQ(converse(), key::enter);
    EXPECT_EQ(value_of("QTY"), "020");
}

TEST_P(EntryFields, TheTextKeptFromADeniedSwitchGoesToNoOtherField) {
    Conversation& other = other_window();
    field("QTY").picture("999").range("010", "100");
    field("CODE");
    other.display();
    data().set(converse_data::switch_sw, SwitchMode::report_denied);

    user().types("999").clicks(other.on_cell(4, 25));
    EXPECT_EQ(converse(), key::switch_denied);
    // The program sends the cursor to CODE instead of back to QTY. The kept 999 belongs to QTY and
    // must not appear in the other field.
    data().set(converse_data::next_fld_id, id_of("CODE"));
    EXPECT_EQ(converse(), key::switch_window) << "the user's switch still stands";
    EXPECT_EQ(trimmed(value_of("CODE")), "");
    expect_control_text("CODE", "");
}

TEST_P(EntryFields, AClickFromAnotherWindowEntersARequiredFieldWithoutComplaint) {
    Conversation& other = other_window();
    other.data().set(converse_data::switch_sw, SwitchMode::report);
    field("FIRST");
    field("NAME").required();
    // The panel has to be on the screen before the other conversation starts, or there would be no
    // NAME to click on.
    display();

    user().clicks(on("NAME"));
    ASSERT_EQ(other.converse(), key::switch_window);
    EXPECT_EQ(other.data()[converse_data::next_panel], Name{"MAIN"});
    // The other conversation's data names the panel and field that were clicked. The program hands
    // the field on, so that this panel starts with the cursor in NAME.
    data().set(converse_data::next_fld_id, other.data()[converse_data::next_fld_id]);
    user().types("ann").presses(enter);
    EXPECT_EQ(converse(), key::enter);
    EXPECT_EQ(trimmed(value_of("NAME")), "ann");
}

TEST_P(EntryFields, WorkOnTheRowsOfARepeatGroup) {
    field("ITEM").length(2).with(field_def::bor_type, Border::none);
    panel().repeat({"ITEM"}, 5, 2);
    data().set(converse_data::next_fld_id, id_of("ITEM"));
    // Starts in the fourth of five rows with two visible. One step down reaches row 5 and four
    // steps up reach row 1, so the group must scroll. With two bytes a row, d and e stand at
    // offsets 6 and 8.
    data().set(converse_data::next_occurs, 4);
    user().types("d").presses(down_arrow).types("e").presses(up_arrow, 4).types("a").presses(enter);
    converse();
    EXPECT_EQ(as_text(field_area()), "a     d e ");
    EXPECT_EQ(data()[converse_data::last_occurs], 1);
    EXPECT_EQ(data()[converse_data::next_fld_id], id_of("ITEM"));
}

class InputMessages : public LibraryTest {
protected:
    InputMessages() {
        // The first line gives the caption after its dash, and the fifth the text for missing
        // required input.
        write_file("texts.txt", "-Fehler\r\n\r\n\r\n\r\nEingabe fehlt\r\n");
        configure("MSG", "texts.txt");
    }

    // A required NAME left empty is refused with the file's text and caption.
    void expect_the_files_texts(Conversation& conversation) {
        conversation.panel().entry("NAME").required();
        // The escape leaves the panel while NAME is still empty, which enter does not allow.
        user().presses(enter).answers_box("Eingabe fehlt", IDOK, "Fehler").presses(escape);
        EXPECT_EQ(conversation.converse(), key::escape);
    }
};

TEST_F(InputMessages, ComeFromTheConfiguredFile) { expect_the_files_texts(*this); }

// The texts are read once for the process: a new session does not look for the file again.
TEST_F(InputMessages, OnceReadServeTheNextSessionToo) {
    expect_the_files_texts(*this);
    ASSERT_EQ(call(Function::end_session), rc::ok);
    // The new file differs in both caption and text, so reading it again would make the expected
    // German box fail to appear.
    write_file("texts.txt", "-Error\r\n\r\n\r\n\r\nType a name\r\n");
    Conversation next{"NEXT"};
    expect_the_files_texts(next);
}

} // namespace
} // namespace wyn::test
