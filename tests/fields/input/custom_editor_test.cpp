/*
 * Plays keystrokes and clicks against custom fields and checks the stored text, the caret and the
 * pixels drawn in the panel's window. Most tests queue steps on user() and finish with edited(),
 * which adds Enter, runs one conversation and returns the field. A second script in the same test
 * goes on from the values the first one left. Tests that end with another key, or return several
 * times, call converse() themselves. The last suite feeds long random key sequences to awkward
 * field layouts under several settings.
 */
#include "core/text/text.h"
#include "tests/support/library_test.h"

#include <random>

namespace wyn::test {
namespace {

class CustomEditor : public LibraryTest {
protected:
    // A full field keeps the cursor unless a test asks for more, so keys typed past the end show
    // what the editor itself does with them. Tests about moving on give the field Usage::skip.
    CustomEditor() { panel().with(panel_def::curs_skip, YesNo::no); }

    // What the field holds after the user's steps and Enter.
    std::string edited(std::string_view name) {
        // Enter goes behind all steps queued so far, so call this last. A script that returns
        // earlier with another key fails the expectation. The value comes back with its padding.
        user().presses(enter);
        EXPECT_EQ(converse(), key::enter);
        return value_of(name);
    }
    FieldBuilder& special(std::string_view name, std::string_view picture, int length) {
        // The length on the panel includes the literals of the picture, while prog_len counts what
        // the program stores: "(99)-99" takes seven places but holds four characters.
        FieldBuilder& field = panel().custom(name).length(static_cast<int>(picture.size()));
        return field.with(field_def::fmt, picture)
            .with(field_def::spec_fmt, SpecialFormat::special)
            .with(field_def::prog_len, length);
    }
};

TEST_F(CustomEditor, OvertypesUntilInsertIsPressed) {
    panel().custom("TEXT").length(4);
    set_value("TEXT", "ABCD");
    user().presses(right_arrow).types("x");
    EXPECT_EQ(edited("TEXT"), "AxCD");
    // The cursor is back at the start. In insert mode y pushes "xCD" to the right, and D falls off
    // the end of the four places.
    user().presses(right_arrow).presses(ins).types("y");
    EXPECT_EQ(edited("TEXT"), "AyxC");
}

TEST_F(CustomEditor, ABarCaretStartsInInsertMode) {
    panel().custom("TEXT").length(5).with(field_def::curs_show, CursorShow::vertical_bar);
    set_value("TEXT", "BC");
    // A goes in before B without any press of Ins, and End puts the cursor behind the text, giving
    // "ABCD".
    user().types("A").presses(end_key).types("D");
    EXPECT_EQ(edited("TEXT"), "ABCD ");
}

TEST_F(CustomEditor, DeletesAndErases) {
    panel().record().set(panel_def::erase_key, key::ctrl_e);
    panel().custom("TEXT").length(8);
    set_value("TEXT", "ABCDEFGH");
    // Backspace at the start has nothing to remove. Del takes A, and after End the second
    // Backspace takes H.
    user().presses(backspace).presses(del).presses(end_key).presses(backspace);
    EXPECT_EQ(edited("TEXT"), "BCDEFG  ");
    // The erase key clears from the cursor to the end, so the two characters before it remain.
    user().presses(end_key).presses(home).presses(right_arrow, 2).presses(ctrl + 'E');
    EXPECT_EQ(edited("TEXT"), "BC      ");
}

// A text that wraps has no one line for the caret to follow.
TEST_F(CustomEditor, AWrappedTextTakesNoKeysAndKeepsItsCaretAtTheStart) {
    panel().custom("MEMO").at(2, 5).length(40).size(12, 2).with(field_def::curs_skip, Usage::multi_line);
    set_value("MEMO", "a text that wraps over two lines");
    POINT start{};
    // The first step notes the caret before any key is played. Capturing locals by reference works
    // because edited() plays the whole script before they go out of scope.
    user().does([&] { GetCaretPos(&start); }).presses(right_arrow, 3).types("x").presses(del).presses(end_key);
    user().does([&] {
        POINT caret{};
        GetCaretPos(&caret);
        EXPECT_EQ(caret.x, start.x);
        EXPECT_EQ(caret.y, start.y);
    });
    EXPECT_EQ(trimmed(edited("MEMO")), "a text that wraps over two lines");
}

TEST_F(CustomEditor, PassesOverLiteralsInBothDirections) {
    special("PHONE", "(99)-99", 4);
    // The 5 has no place left and must not overwrite the 4.
    user().types("12345");
    EXPECT_EQ(edited("PHONE"), "1234");
    // Two arrows go from the first digit to the third, across the bracket and the dash. The left
    // arrow crosses them again, so 9 replaces the 2.
    user().presses(right_arrow, 2).presses(left_arrow).types("9");
    EXPECT_EQ(edited("PHONE"), "1934");
    // The first Backspace has nothing before it. The second stands behind the literals, yet it
    // removes the 9 in front of them and closes the gap.
    user().presses(backspace).presses(right_arrow, 2).presses(backspace);
    EXPECT_EQ(edited("PHONE"), "134 ");
}

TEST_F(CustomEditor, SkipsOnFromALiteralAtTheEnd) {
    special("AREA", "(99)", 2).with(field_def::curs_skip, Usage::skip);
    special("ONLY-LITERALS", "--", 0);
    panel().custom("NEXT");
    // The 2 fills AREA, and the cursor moves on past the bracket to ONLY-LITERALS. That field
    // stops the cursor but has no place for x, so Tab is needed to reach NEXT.
    user().types("12x").presses(tab).types("y");
    EXPECT_EQ(edited("NEXT"), "y         ");
    EXPECT_EQ(value_of("AREA"), "12");
}

TEST_F(CustomEditor, ANumberBegunWithItsPointKeepsItsWholePart) {
    panel().custom("PRICE").picture("ZZ9.99");
    set_value("PRICE", "01200");
    // The stored digits mean 12.00. A point as the first key goes straight to the decimals, so 12
    // stays and 75 replaces 00.
    user().types(".75");
    EXPECT_EQ(edited("PRICE"), "01275");
}

TEST_F(CustomEditor, MovesOnAfterTheDecimalsWhenConfigured) {
    configure("DEC", "8");
    panel().custom("PRICE").picture("Z(4)9.99").with(field_def::curs_skip, Usage::skip);
    panel().custom("NEXT").length(1);
    // The second decimal completes the number although the whole part has used one of its five
    // places. The x therefore goes to NEXT.
    user().types("1.25x");
    EXPECT_EQ(edited("NEXT"), "x");
    EXPECT_EQ(value_of("PRICE"), "0000125");
}

TEST_F(CustomEditor, EntersFromTheRightWithoutStoringAnInvalidNumber) {
    configure("DEC", "4");
    panel().custom("PRICE").picture("Z(3)9.99").with(field_def::justify, Justify::right).range("000100", "010000");
    // The letter is dropped, and 1234.00 lies above the limit of 100.00. Escape then leaves the
    // field, and the stored zeros must be untouched.
    user().types("1x234").presses(enter).answers_box("Input is out of range").presses(escape);
    converse();
    EXPECT_EQ(value_of("PRICE"), "000000");
    // Del takes back the 3, so the number becomes 12.5 and is stored with both decimals.
    user().types("123").presses(del).types(".5");
    EXPECT_EQ(edited("PRICE"), "001250");
}

// A printable key that the panel hands back stays out of the text when the field may not be left yet: the cursor
// has just gone back to the start, where it would overwrite what the user is correcting.
TEST_F(CustomEditor, AReturnKeyThatTheFieldRefusesIsNotTyped) {
    panel().control_keys({'+'});
    panel().custom("CODE").length(4).with(field_def::required, YesNo::yes);
    user().types("+").answers_box("Input is required").types("AB");
    EXPECT_EQ(edited("CODE"), "AB  ");
}

TEST_F(CustomEditor, TakesANumberFromTheRightIntoABlankField) {
    configure("DEC", "4");
    panel()
        .custom("PRICE")
        .picture("ZZ9.99")
        .with(field_def::justify, Justify::right)
        .with(field_def::init_nums, YesNo::no);
    // The field starts blank instead of with zeros. The digits still count as whole units, and the
    // places not typed are stored as zeros.
    user().types("12");
    EXPECT_EQ(edited("PRICE"), "01200");
}

TEST_F(CustomEditor, ADateTakesDigitsAtItsEndWhereDeletingHasMadeRoom) {
    configure("DEC", "4");
    panel().with(panel_def::prog_date, ProgramDate::month_day_year);
    special("DAY", "MM/DD/YY", 6)
        .with(field_def::spec_fmt, SpecialFormat{})
        .with(field_def::type, FieldType::date)
        .with(field_def::justify, Justify::right);
    // Both typing modes must give the same result. Three presses of Del at the end turn 12/31/99
    // into the digits 123, and 024 then fills the gap to make 12/30/24.
    for (const int insert_presses : {0, 1}) {
        set_value("DAY", "123199");
        user().presses(ins, insert_presses).presses(end_key).presses(del, 3).types("024");
        EXPECT_EQ(edited("DAY"), "123024");
    }
}

TEST_F(CustomEditor, TheSparePositionHoldsOnlyTheCursor) {
    configure("DEC", "16");
    panel().custom("TEXT").length(3);
    set_value("TEXT", "ABC");
    // Five arrows stop on the position behind C. There x finds no place and Del nothing to remove,
    // but Backspace still takes the C.
    user().presses(right_arrow, 5).types("x").presses(del).presses(backspace);
    EXPECT_EQ(edited("TEXT"), "AB ");
}

// Nor does erasing there count as a change that the program would hear of.
TEST_F(CustomEditor, ErasingOnTheSparePositionChangesNothing) {
    configure("DEC", "16");
    panel().record().set(panel_def::erase_key, key::ctrl_e);
    panel().custom("TEXT").length(3);
    set_value("TEXT", "ABC");
    user().presses(right_arrow, 5).presses(ctrl + 'E');
    EXPECT_EQ(edited("TEXT"), "ABC");
    EXPECT_NE(data()[converse_data::chg_sw], YesNo::yes);
}

TEST_F(CustomEditor, AClickPutsTheCursorOnACharacter) {
    panel().custom("FIRST");
    panel().custom("TEXT").at(3, 2).with(field_def::font_id, -1).with(field_def::bor_type, Border::none);
    set_value("TEXT", "ABCDEFGH");
    // The text starts in column 2, so column 4 is its third character and column 3 its second.
    user().clicks(on_cell(3, 4)).types("x").clicks(on_cell(3, 3)).types("y");
    EXPECT_EQ(edited("TEXT"), "AyxDEFGH  ");
}

TEST_F(CustomEditor, AClickInACentredFieldFindsTheCharacterAsItIsDrawn) {
    panel().custom("FIRST");
    for (const std::string_view name : {"RIGHT", "BLANKED"}) {
        panel()
            .custom(name)
            .at(name == "RIGHT" ? 3 : 5, 2)
            .length(10)
            .size(10)
            .with(field_def::font_id, -1)
            .with(field_def::bor_type, Border::none)
            .with(field_def::justify, Justify::centre);
    }
    for (const std::string_view name : {"RIGHT", "BLANKED"}) set_value(name, "123");
    // Right of the text is its last character; then a blank in front, which is not drawn but is still there.
    user().presses(tab).clicks(on_cell(3, 10)).types("4");
    // The blank replaces 1, so only "23" is drawn, centred in columns 6 and 7. The click on column
    // 7 must find the 3; counting without the hidden blank would hit the 2.
    user().presses(tab).presses(home).types(" ").clicks(on_cell(5, 7)).types("5");
    EXPECT_EQ(edited("RIGHT"), "   124    ");
    EXPECT_EQ(value_of("BLANKED"), "    25    ");
}

TEST_F(CustomEditor, ShiftsATextThatIsWiderThanItsField) {
    panel().custom("TEXT").length(30).size(5);
    // Twenty letters do not fit into five columns, so the text has to move left under the caret.
    // The caret must stay inside the field and in its right half.
    user().types("abcdefghijklmnopqrst").does([this] {
        POINT caret{};
        GetCaretPos(&caret);
        const RECT field = rectangle("TEXT");
        EXPECT_GT(caret.x, (field.left + field.right) / 2);
        EXPECT_LE(caret.x, field.right);
    });
    user().presses(home).types("A");
    EXPECT_EQ(trimmed(edited("TEXT")), "Abcdefghijklmnopqrst");
}

TEST_F(CustomEditor, TheRowsOfAColumnShiftSidewaysTogetherAndKeepTheEdit) {
    panel().custom("LINE").length(20).size(5).with(field_def::bor_type, Border::none);
    panel().repeat({"LINE"}, 2, 2).with(repeat_def::hor_shift, repeat_def::scroll_text);
    // The down arrow keeps the column, so x lands behind twelve blanks in the second row. Both
    // rows must have shifted for that column to be in view.
    user().types("abcdefghijkl").presses(down_arrow).types("x");
    EXPECT_EQ(trimmed(edited("LINE")), "abcdefghijkl");
    EXPECT_EQ(trimmed(value_of("LINE", 2)), "            x");
    EXPECT_GT(data()[converse_data::next_hor], 0);
    // The conversation resumes in the second row. Home brings column 0 back into view, and the
    // reported shift returns to zero.
    user().presses(home).types("y");
    edited("LINE");
    EXPECT_EQ(trimmed(value_of("LINE", 2)), "y           x");
    EXPECT_EQ(data()[converse_data::next_hor], 0);
}

// A required field that shows nothing for zero shows its zero while it is edited, before any key.
TEST_F(CustomEditor, ShowsTheTextItEditsAsSoonAsItIsEntered) {
    panel()
        .custom("QTY")
        .picture("ZZ9")
        .required()
        .with(field_def::blank_zero, YesNo::yes)
        .with(field_def::curs_show, CursorShow::none)
        .with(field_def::bor_type, Border::none);
    set_value("QTY", "000");
    // With neither border nor cursor shown, black pixels can only come from the text. The count is
    // taken before any key is played.
    user().does([this] {
        const RECT field = rectangle("QTY");
        int marks = 0;
        for (int y = field.top; y < field.bottom; ++y)
            for (int x = field.left; x < field.right; ++x) marks += pixel_at(window_handle(), x, y) == RGB(0, 0, 0);
        EXPECT_GT(marks, 0);
    });
    user().presses(escape);
    EXPECT_EQ(converse(), key::escape);
}

TEST_F(CustomEditor, TypingDrawsTheFieldAndNothingElse) {
    panel().custom("TEXT").with(field_def::curs_show, CursorShow::none).with(field_def::bor_type, Border::none);
    // Looks at the first 16 pixels of each line, however wide the area is.
    const auto marks_in = [this](RECT area) {
        int count = 0;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.left + 16; ++x) count += pixel_at(window_handle(), x, y) == RGB(0, 0, 0);
        return count;
    };
    // A black strip outside the field, drawn straight onto the window. The panel does not know of
    // it, so painting the whole window again would wipe it out. It is 16 pixels wide and one high,
    // hence the 16 expected below.
    const RECT elsewhere{300, 200, 316, 201};
    user().does([&] {
        EXPECT_EQ(marks_in(rectangle("TEXT")), 0);
        HDC dc = GetDC(window_handle());
        FillRect(dc, &elsewhere, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        ReleaseDC(window_handle(), dc);
    });
    user().types("HH").does([&] {
        EXPECT_GT(marks_in(rectangle("TEXT")), 0);
        EXPECT_EQ(marks_in(elsewhere), 16) << "the window was painted again";
    });
    edited("TEXT");
}

TEST_F(CustomEditor, ArrowsRunOnThroughAGroupThatTabPassesOver) {
    panel().custom("LEFT").length(3);
    panel().custom("RIGHT").length(3);
    panel().group({"LEFT", "RIGHT"}).with(group_def::tab_within, TabWithin::no);
    set_value("LEFT", "ab");
    // Three arrows run from the start of LEFT over its blank third place into RIGHT. After x, two
    // arrows back reach that blank place again, where c completes "abc".
    user().presses(right_arrow, 3).types("x").presses(left_arrow, 2).types("c");
    EXPECT_EQ(edited("LEFT"), "abc");
    EXPECT_EQ(value_of("RIGHT"), "x  ");
}

// Backspace moves left before it deletes; the group must not take the report of the change for an arrow.
TEST_F(CustomEditor, ABackspaceInAGroupIsReportedAsAChange) {
    panel().custom("FIND").length(4).with(field_def::return_on_change).with(field_def::blank_first, YesNo::no);
    panel().custom("NEXT").length(4);
    panel().group({"FIND", "NEXT"}).with(group_def::tab_within, TabWithin::no);
    // Each of the three edits ends a conversation with change_field, and the next converse() goes
    // on with the remaining keys. Only then does Enter get its turn.
    user().types("ab").presses(backspace).presses(enter);
    for (const char* expected : {"a", "ab", "a"}) {
        ASSERT_EQ(converse(), key::change_field);
        EXPECT_EQ(trimmed(value_of("FIND")), expected);
    }
    EXPECT_EQ(converse(), key::enter);
}

TEST_F(CustomEditor, WrapsSplitsAndJoinsTheRowsOfAText) {
    panel().custom("LINE").with(field_def::curs_skip, Usage::skip).with(field_def::bor_type, Border::none);
    panel().repeat({"LINE"}, 3, 3).with(repeat_def::tab_sw, RepeatTabbing::word_wrap);
    panel().control_keys({key::f2});
    // "world" does not fit behind "hello" in ten places and wraps as a whole. Enter splits the
    // text, leaves a mark behind "world" and goes to the third row, so F2 is needed to return.
    user().types("hello world").presses(enter).types("x").presses(function_key(2));
    EXPECT_EQ(converse(), key::f2);
    EXPECT_EQ(as_text(field_area()), "hello     world\xB6    x         ");
    // Backspace at the start of the third row joins it to the one above. The mark gives way to a
    // blank between "world" and x.
    user().presses(home).presses(backspace).presses(function_key(2));
    converse();
    EXPECT_EQ(as_text(field_area()), "hello     world x             ");
}

// The record and its field area end at a no-access page, and the checked build traps any index outside a text.
class RandomKeys : public CustomEditor, public testing::WithParamInterface<const char*> {};

INSTANTIATE_TEST_SUITE_P(DecimalOptions, RandomKeys, testing::Values("4", "28", "52"));

TEST_P(RandomKeys, NeverHangTheEditorOrLeaveItsFields) {
    configure("DEC", GetParam());
    // With edits ignored, no rule about a field's content can hold the cursor there, whatever the
    // random keys have typed.
    panel().with(panel_def::ignore_edits).with(panel_def::curs_skip, YesNo::yes).with(panel_def::cur_fld_colr, 2);
    panel().record().set(panel_def::erase_key, key::ctrl_e);
    panel().custom("SIGNED").picture("$$$,$$9.99CR").with(field_def::justify, Justify::right);
    panel().custom("DIGIT").picture("9").with(field_def::justify, Justify::right);
    panel().custom("NARROW").length(12).size(2).with(field_def::justify, Justify::centre);
    // A field without any place, like the one made of literals alone, gives the cursor nowhere to
    // type and tests the limits of every index.
    panel().custom("EMPTY").length(0);
    special("PHONE", "(XX)-X.", 3).with(field_def::justify, Justify::right);
    special("LITERALS", "--", 0);
    panel().custom("LINE").length(4).with(field_def::bor_type, Border::none);
    panel().repeat({"LINE"}, 3, 2).with(repeat_def::tab_sw, RepeatTabbing::word_wrap);
    open();

    // Enter and Escape are absent, so none of these keys should end the conversation early.
    const std::vector<int> choices{'0',         '7',         '9',       '.',      '-',      '+',
                                   key::left,   key::right,  key::home, key::end, key::del, key::backspace,
                                   key::insert, key::ctrl_e, key::tab,  key::down};
    // The fixed seed gives the same keys in every run and for each setting, so a failure can be
    // repeated.
    std::mt19937 random{7};
    std::vector<int> keys;
    while (keys.size() < 1500) keys.push_back(choices[random() % choices.size()]);
    // Escape comes last, and getting it back shows that the editor has worked through all 1500
    // keys before it.
    keys.push_back(key::escape);
    call(Function::set_keyboard_buffer, buffer_record(words(keys)));
    EXPECT_EQ(converse(), key::escape);
}

} // namespace
} // namespace wyn::test
