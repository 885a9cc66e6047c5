/*
 * Checks the rules that decide whether typed input may enter a field: ranges, lists of values,
 * single keystrokes and the texts shown on a fault. The signed number and date tests write their
 * limits as a user would and turn them into stored values first. The later range test passes raw
 * limits, to reach cases such as a NUL or a cut-off limit.
 */
#include "fields/validation/message_table.h"
#include "fields/validation/value_checks.h"

#include <gtest/gtest.h>

namespace wyn {
namespace {

using namespace std::string_view_literals;

FormatRules rules_for(std::string_view picture) {
    FormatRules rules;
    rules.format = picture;
    rules.type = type_from_format(picture);
    rules.display_length = static_cast<int>(picture.size());
    return rules;
}

// All three as the user would type them.
bool in_range(std::string_view text, std::string_view low, std::string_view high, const FormatRules& rules) {
    const auto value = [&](std::string_view typed) { return deedit(typed, ValueForm::work, rules).value; };
    // The range is one string, the low limit and then the high one, so both must come out as long
    // as the value. Converting the three texts under the same rules sees to that.
    return check_range(value(text), value(low) + value(high), rules) == RangeVerdict::inside;
}

TEST(Range, ComparesSignedNumbersByValue) {
    for (const bool separate_sign : {false, true}) {
        FormatRules rules = rules_for("-ZZ9");
        rules.conventions.separate_sign = separate_sign;
        // By its digits alone 50 lies between 1 and 100, so this holds only if the sign is read in
        // both ways of storing it.
        EXPECT_FALSE(in_range("-50", "1", "100", rules));
        EXPECT_TRUE(in_range("-5", "-20", "10", rules));
        EXPECT_TRUE(in_range("-20", "-20", "-10", rules));
        EXPECT_FALSE(in_range("-21", "-20", "10", rules));
        EXPECT_FALSE(in_range("15", "-20", "10", rules));
    }
}

TEST(Range, ComparesDatesByYearFirstInEveryLayout) {
    for (const DateLayout layout : {DateLayout::year_month_day, DateLayout::month_day_year, DateLayout::day_month_year,
                                    DateLayout::with_slashes}) {
        FormatRules rules = rules_for("MM/DD/YYYY");
        rules.date_layout = layout;
        // Compared month first, 06 would lie between 01 and 12 and the date would pass; 1990
        // against 2000 must decide.
        EXPECT_FALSE(in_range("06/15/1990", "01/01/2000", "12/31/2010", rules));
        EXPECT_TRUE(in_range("01/02/2005", "06/15/2000", "03/01/2010", rules));
    }
}

TEST(Range, LeavesOpenALimitThatIsNulOrMissing) {
    const FormatRules rules = rules_for("999");
    EXPECT_EQ(check_range("999", "010", rules), RangeVerdict::inside);
    // The high limit has one character of the three it needs, so it counts as missing.
    EXPECT_EQ(check_range("999", "0101", rules), RangeVerdict::inside);
    EXPECT_EQ(check_range("009", "010\0\0\0"sv, rules), RangeVerdict::outside);
    // The literal is in two parts because an octal escape takes up to three digits: joined, the
    // last NUL and the 10 after it would become one character.
    EXPECT_EQ(check_range("101",
                          "\0\0\0"
                          "100"sv,
                          rules),
              RangeVerdict::outside);
    EXPECT_EQ(check_range("101", "\0\0\0\0\0\0"sv, rules), RangeVerdict::no_range);
}

TEST(DiscreteValues, MatchWholeValuesOnly) {
    EXPECT_TRUE(is_discrete_value("CD", "ABCD"));
    EXPECT_FALSE(is_discrete_value("BC", "ABCD"));
    // The list leaves one character for its third value, which matches as if padded with a blank.
    EXPECT_TRUE(is_discrete_value("E ", "ABCDE"));
    EXPECT_FALSE(is_discrete_value("EF", "ABCDE"));
}

TEST(Keystrokes, AreCheckedAgainstTheTypeOrThePicture) {
    EXPECT_EQ(check_keystroke('-', 0, rules_for("ZZ9")), FormatFault::none);
    EXPECT_EQ(check_keystroke(' ', 0, rules_for("ZZ9")), FormatFault::not_numeric);
    EXPECT_EQ(check_keystroke('/', 2, rules_for("MM/DD")), FormatFault::not_numeric);
    EXPECT_EQ(check_keystroke('1', 4, rules_for("A(5)")), FormatFault::not_alphabetic);

    FormatRules special = rules_for("A9X");
    special.special_format = true;
    EXPECT_EQ(check_keystroke('b', 0, special), FormatFault::none);
    EXPECT_EQ(check_keystroke('b', 1, special), FormatFault::not_numeric);
    // Position 7 lies beyond the three characters of the picture, where nothing restricts the key.
    EXPECT_EQ(check_keystroke('#', 7, special), FormatFault::none);
}

TEST(MessageFile, ReplacesTheTextsLineByLine) {
    const InputMessageTable table = parse_message_file("-Oops\r\n\r\nNot allowed\r\n" + std::string(70, 'x'));
    EXPECT_EQ(table.caption, "Oops");
    // The blank line after the caption stands for the first text and leaves its default in place.
    EXPECT_EQ(table.texts[0], "Input must be numeric");
    EXPECT_EQ(table.texts[1], "Not allowed");
    EXPECT_EQ(table.texts[2], std::string(60, 'x'));
    EXPECT_EQ(table.texts[3], "Input is required");
    EXPECT_EQ(parse_message_file("Digits only\n").caption, "Input error");
}

} // namespace
} // namespace wyn
