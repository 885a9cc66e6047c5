/*
 * Checks editing on plain strings, without a window: moving characters between a picture's
 * literals, building a number from the right, and correcting an entry after it was changed. The
 * helpers put a '|' into the result at the cursor, so one comparison covers both text and
 * position. In the typing tests the rules are altered step by step, so the order of the checks
 * matters.
 */
#include "fields/editing/right_entry.h"
#include "fields/editing/typing_rules.h"
#include "fields/format/display_format.h"

#include <gtest/gtest.h>

#include <random>

namespace wyn {
namespace {

const Literals date_literals{"MM/DD/YYYY", false, true};

// Characters jump over the slashes as they move: deleting the 2 pulls 3 and 5 forward across them
// and leaves a blank at the end. Each step works on the text of the step before.
TEST(PictureEditing, CharactersMoveBetweenTheLiterals) {
    std::string text = "12/34/5678";
    delete_in_edit_text(text, date_literals, 1);
    EXPECT_EQ(text, "13/45/678 ");
    insert_blank_in_edit_text(text, date_literals, 1);
    EXPECT_EQ(text, "1 /34/5678");
    erase_rest_of_edit_text(text, date_literals, 4);
    EXPECT_EQ(text, "1 /3 /    ");
}

// A number is shown as its line, with '|' at the cursor. '<' stands for the Delete key. The line starts with the
// number's digits, also for a field that blanks a zero.
std::string enter_from_right(std::string_view picture, std::string value, std::string_view keys,
                             bool blank_when_zero = false) {
    FormatRules rules;
    rules.format = picture;
    rules.type = ValueType::numeric;
    rules.display_length = expand_format(picture, rules).length();
    // Formatted before blank_when_zero is set; the other way round the entry would begin with an
    // empty line instead of a zero.
    std::string text = format_for_display(value, ValueForm::program, rules);
    rules.blank_when_zero = blank_when_zero;
    // The line edits text in place, which is why the result is read from text at the end.
    EditLine line{text, rules.display_length, {}};
    RightEntry entry{line, rules};
    entry.start_in_number();
    for (const char key : keys) {
        while (line.cursor < line.length - 1 && entry.skips_cursor_position()) ++line.cursor;
        if (key == '<') entry.delete_character();
        else entry.type(key, false), ++line.cursor;
        line.cursor = std::clamp(line.cursor, 0, line.length);
    }
    text.insert(static_cast<size_t>(line.cursor), "|");
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

// Starting in the number moves it to the left, so "   0.00" becomes "0.00" before any key. Once
// the places ahead of the point are taken, digits go behind it: 1234 under ZZ9.99 gives 123.40. A
// sign that the picture has no place for is ignored.
TEST(RightEntry, TheNumberGrowsInFrontOfItsPoint) {
    const struct {
        std::string_view picture, value, keys, shown;
        bool blank_when_zero = false;
    } cases[] = {
        {"ZZZ9.99", "000000", "", "0|.00"},
        {"ZZZ9.99", "000000", "125", "125|.00"},
        {"Z(5)9.99", "00000000", "12.5", "12.5|0"},
        {"Z,ZZ9.99", "000000", "1234", "1,234|.00"},
        {"ZZ9.99", "00000", "1234", "123.4|0"},
        {"ZZZ9.99", "000000", "125<", "12|.00"},
        {"-ZZ9.99", "00000", "12-3", "-123|.00"},
        {"-ZZ9.99", "00000", "12-+", "12|.00"},
        {"ZZ9-", "000", "12", "12|"},
        {"ZZZ9.99", "001200", "0", "|2.00"},
        {"ZZ9.99", "12345", "-", "|123.45"},
        // A zero stays in digits while it is typed, or the point would blank it and the 5 land in front.
        {"ZZZ9.99", "000000", ".5", "0.5|0", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(enter_from_right(c.picture, std::string{c.value}, c.keys, c.blank_when_zero), c.shown)
            << c.picture << ' ' << c.keys;
}

TEST(RightEntry, NoKeysTakeItOutsideTheLine) {
    // The fixed seed gives the same keys on each run, so a failure can be repeated.
    std::mt19937 random{1};
    for (const std::string_view picture : {"9", "-9", ".99", "$$$,$$9.99CR", "ZZZ"}) {
        for (int round = 0; round < 200; ++round) {
            std::string keys;
            while (keys.size() < 20) keys += "0159.,+-<"[random() % 9];
            // The one extra character allowed is the cursor mark.
            EXPECT_LE(enter_from_right(picture, "0", keys).size(), picture.size() + 1) << picture << ' ' << keys;
        }
    }
}

// Texts have '|' at the caret.
std::wstring corrected(std::wstring_view before, std::wstring typed, const TypingRules& rules, bool deleted = false) {
    // The typed text must contain a '|'. Its place serves as both ends of the selection, so
    // nothing is selected after the change.
    const int caret = static_cast<int>(typed.find(L'|'));
    std::erase(typed, L'|');
    CorrectedEntry result = correct_entry(before, {typed, caret, caret}, deleted, rules);
    return result.entry.text.insert(static_cast<size_t>(result.entry.caret), L"|") + (result.full ? L" full" : L"");
}

TypingRules with_limit(int limit) {
    TypingRules rules;
    rules.limit = limit;
    return rules;
}

// By default a text may be over its limit while the caret is within it. Then the three ways to
// handle a full field follow, and overtyping, which removes one character only if the text grew:
// "Ax|DEF" is shorter than before, so a selection was replaced already. A line break is not typed
// over.
TEST(TypingRules, KeepFreeTextWithinItsLength) {
    TypingRules rules = with_limit(4);
    EXPECT_EQ(corrected(L"ABCD", L"Ax|BCD", rules), L"Ax|BCD");
    EXPECT_EQ(corrected(L"ABCD", L"ABCDx|", rules), L"ABCD| full");
    rules.when_full = WhenFull::cut;
    EXPECT_EQ(corrected(L"ABCD", L"Ax|BCD", rules), L"Ax|BC");
    rules.when_full = WhenFull::refuse;
    EXPECT_EQ(corrected(L"ABCD", L"Ax|BCD", rules), L"A|BCD");
    EXPECT_EQ(corrected(L"AAAA", L"AA|AAA", rules), L"A|AAA");
    rules.insert_mode = false;
    EXPECT_EQ(corrected(L"ABC", L"x|ABC", rules), L"x|BC");
    EXPECT_EQ(corrected(L"ABCDEF", L"Ax|DEF", rules), L"Ax|DEF") << "typed over the selection BC";
    EXPECT_EQ(corrected(L"ABC", L"Ax|C", rules), L"Ax|C") << "typed over the selection B";
    rules.multiline = true;
    EXPECT_EQ(corrected(L"A\r\n", L"Ax|\r\n", rules), L"Ax|\r\n");
}

// A character inserted at a literal goes behind it: the second 2 in "122/31/1999" replaces the 3
// of the day. Deletions close up across the slashes, and a deleted slash comes back.
TEST(TypingRules, KeepLiteralsInPlace) {
    TypingRules rules = with_limit(10);
    rules.literals = date_literals;
    EXPECT_EQ(corrected(L"12/31/1999", L"10|2/31/1999", rules), L"10/|31/1999");
    EXPECT_EQ(corrected(L"12/31/1999", L"0|", rules), L"0|2/31/1999") << "typed over a selection";
    EXPECT_EQ(corrected(L"12/31/1999", L"122|/31/1999", rules), L"12/2|1/1999");
    EXPECT_EQ(corrected(L"12", L"123|", rules), L"12 3|") << "a short text grows by blanks";
    EXPECT_EQ(corrected(L"12/31/1999", L"12|12/31/1999", rules), L"12/|31/1999") << "pasted";
    EXPECT_EQ(corrected(L"12", L"12/|", rules), L"12/|");
    EXPECT_EQ(corrected(L"12/31/1999", L"12/31/1990|9", rules), L"12/31/1990| full");
    EXPECT_EQ(corrected(L"12/31/1999", L"1|/31/1999", rules, true), L"1|3/11/999 ");
    EXPECT_EQ(corrected(L"12/31/1999", L"12|31/1999", rules, true), L"12|/31/1999");
    EXPECT_EQ(corrected(L"12/31/1999", L"|/1999", rules, true), L"|19/99/    ");
    EXPECT_EQ(corrected(L"12/31/1999", L"|/31/1999", rules), L"|31/19/99  ") << "cut to the clipboard";
    // The year starts at position 6, so the 0 typed there clears the other three digits.
    rules.four_digit_year = 6;
    EXPECT_EQ(corrected(L"12/31/1999", L"12/31/0|1999", rules), L"12/31/0|   ");
}

// The first digit typed on a four-digit year starts the year afresh, wherever the year stands; the separator
// behind it stays.
TEST(TypingRules, StartAFourDigitYearAfresh) {
    TypingRules rules = with_limit(10);
    rules.literals = Literals{"YYYY-MM-DD", false, true};
    rules.four_digit_year = 0;
    EXPECT_EQ(corrected(L"1999-12-31", L"2|1999-12-31", rules), L"2|   -12-31");
    rules.four_digit_year = no_position;
    EXPECT_EQ(corrected(L"1999-12-31", L"2|1999-12-31", rules), L"2|999-12-31");
}

} // namespace
} // namespace wyn
