/*
 * Checks how values turn into shown texts and back under a picture and its options, for text,
 * numbers and dates. Most tests build rules with number(), text() or date(), then compare shown(),
 * stored() and fault_in(). Options are often switched on one after another in the same rules, so a
 * later check runs with the earlier options still set. A randomised test covers mixtures of rules,
 * and the last two cover justifying and character sets.
 */
#include "fields/format/character_sets.h"
#include "fields/format/dates.h"
#include "fields/format/justify.h"
#include "tests/fields/format/format_rules.h"

#include <gtest/gtest.h>

#include <random>

namespace wyn::test {
namespace {

FormatRules text(std::string_view format) { return rules_for(format, ValueType::text); }

FormatRules date(std::string_view format, DateLayout layout = DateLayout::year_month_day) {
    FormatRules rules = rules_for(format, ValueType::date);
    rules.date_layout = layout;
    return rules;
}

// A count of zero removes its character, a count with no character in front or no closing bracket
// stays as it is, and 70000 is held to 500 characters. Trailing blanks are dropped.
TEST(Picture, ExpandsCountsAndLeavesBrokenOnesAsLiterals) {
    const std::pair<std::string, std::string> cases[] = {{"X(3)-9(2)  ", "XXX-99"},
                                                         {"AX(0)X(1)", "AX"},
                                                         {"(3)X", "(3)X"},
                                                         {"X(3", "X(3"},
                                                         {"X(70000)", std::string(500, 'X')}};
    for (const auto& [format, picture] : cases) EXPECT_EQ(expand_format(format, text("")).picture, picture);

    // A multi-line field is not bound by those 500 characters.
    FormatRules memo = text("X(2000)");
    memo.multiline = true;
    EXPECT_EQ(data_length(ValueForm::program, memo), 2000);
}

TEST(Picture, SpecialFormatIsUsedCharacterByCharacter) {
    FormatRules phone = number("(999) 999-9999");
    phone.special_format = true;
    // Set by hand, because the brackets are literals here and the length found by expanding would
    // read them as a count.
    phone.display_length = 14;
    EXPECT_EQ(shown("5551234567", phone), "(555) 123-4567");
    // Blank digit places are stored as zeros.
    EXPECT_EQ(stored("(555) 123-45  ", phone), "5551234500");
    EXPECT_EQ(fault_in("(55.) 123-4567", phone), FormatFault::not_numeric);
    phone.conventions.point_in_special_format = true;
    EXPECT_EQ(fault_in("(55.) 123-4567", phone), FormatFault::none);
}

TEST(Picture, TextIsFilledFromEitherSideAndChecked) {
    // The dash is no part of the value. The fill takes the place of blanks and missing characters
    // when storing, so "A -12" becomes "A*12*", and is shown in places that the value does not
    // reach.
    FormatRules code = text("AA-999");
    code.fill = '*';
    EXPECT_EQ(shown("AB1", code), "AB-1**");
    EXPECT_EQ(stored("A -12", code), "A*12*");
    EXPECT_EQ(fault_in("A1-123", code), FormatFault::not_alphabetic);
    EXPECT_EQ(fault_in("AB-1x3", code), FormatFault::not_numeric);
    code.fills_from_right = true;
    EXPECT_EQ(shown("123", code), "**-123");
}

// Zeros are suppressed only up to the point: 0.05 keeps the zero behind it, and the sign or
// currency symbol moves right until it touches the point.
TEST(Number, FloatingSymbolsStayInFrontOfThePoint) {
    EXPECT_EQ(shown("005p", number("-ZZ.ZZ")), "  -.50");
    EXPECT_EQ(shown("0005", number("-ZZ.ZZ")), "   .05");
    EXPECT_EQ(shown("0005", number("$$$.$$")), "  $.05");
}

// A fill character that is itself a sign must not take the place of the picture's own.
TEST(Number, ALeadingSignIsThePicturesWhateverTheFill) {
    struct Case {
        const char* picture;
        char fill;
        const char* shown;
    };
    for (const Case& each : {Case{"+ZZZ9", '-', "  +12"}, Case{"-ZZZ9", '+', "   12"}}) {
        FormatRules rules = number(each.picture);
        rules.fill = each.fill;
        EXPECT_EQ(shown("  12", rules), each.shown) << each.picture;
    }
}

TEST(Number, CarriesItsSignInEachStyle) {
    FormatRules rules = number("ZZZZ9-");
    // In the work form a blank last digit means a negative zero, so -1230 is "0123 " and is shown
    // as 1230- again.
    EXPECT_EQ(deedit("1230-", ValueForm::work, rules).value, "0123 ");
    EXPECT_EQ(shown("0123 ", rules, ValueForm::work), " 1230-");
    // Zero loses its minus.
    EXPECT_EQ(stored("-0", rules), "00000");

    // In this style the last digit carries the sign as '{' for +0, '}' for -0 and 'R' for -9.
    rules.conventions.sign_style = SignStyle::ebcdic;
    EXPECT_EQ(shown("0123{", rules), " 1230 ");
    EXPECT_EQ(shown("0123R", rules), " 1239-");
    EXPECT_EQ(stored("-1230", rules), "0123}");

    rules.conventions.separate_sign = true;
    // Formatting also writes to the value it is given: the blank sign byte becomes a plus.
    std::string value = "00012 ";
    format_for_display(value, ValueForm::program, rules);
    EXPECT_EQ(value, "00012+");
}

TEST(Number, FollowsTheLocale) {
    // The picture is still written with comma and point; only the text uses the configured
    // characters. The missing last decimal of "1.234,5-" is stored as a zero, which carries the
    // minus as 'p'.
    FormatRules rules = number("--,--9.99");
    rules.conventions.decimal_point = ',';
    rules.conventions.separator = '.';
    rules.conventions.sign_place = SignPlace::last;
    EXPECT_EQ(shown("12345p", rules), "1.234,50-");
    EXPECT_EQ(stored("1.234,5-", rules), "12345p");

    rules = number("ZZ9.99-");
    // The sign leaves its place at the end of the picture and floats in front of the first digit,
    // with the width unchanged.
    rules.conventions.sign_place = SignPlace::first;
    EXPECT_EQ(shown("0012p", rules), "  -1.20");

    const std::string digits(110, '7');
    rules = number(std::string(110, '9'));
    rules.conventions.sign_place = SignPlace::first;
    EXPECT_EQ(shown(digits, rules), digits) << "a sign that stays where it is leaves the format whole";
}

// Options pile up from check to check. A blank value counts as zero until blank_stays_blank is
// set.
TEST(Number, BlankAndJustifyOptions) {
    FormatRules rules = number("ZZ9.99");
    EXPECT_EQ(shown("     ", rules), "  0.00");
    rules.left_justified = true;
    EXPECT_EQ(shown("00150", rules), "1.50  ");
    rules.blank_stays_blank = true;
    EXPECT_EQ(shown("     ", rules), "      ");
    EXPECT_EQ(stored("", rules), "     ");
    rules.blank_when_zero = true;
    EXPECT_EQ(shown("00000", rules), "      ");
    rules.program_keeps_formatted = true;
    // A value that the program keeps formatted is shown as it stands, so even left_justified does
    // not move "  1.5".
    EXPECT_EQ(shown("  1.5", rules), "  1.5 ");
}

TEST(Number, ProgramValueMayHaveALengthAndDecimalsOfItsOwn) {
    FormatRules rules = number("ZZZZ9.99-");
    rules.fixed_program_length = true;
    rules.program_length = 6;
    rules.program_decimals = 3;
    // With three decimals the value is 12.345; the picture shows two and cuts the third off
    // without rounding.
    EXPECT_EQ(shown("012345", rules), "   12.34 ");
    EXPECT_EQ(stored("12.5-", rules), "01250p");
    rules.program_decimals = 0;
    EXPECT_EQ(shown("000012", rules), "   12.00 ");
    rules.program_decimals = 8;
    // Eight decimals make 12345000, of which the last six digits fit.
    EXPECT_EQ(stored(".12345", rules), "345000");

    rules.program_decimals = 2;
    rules.conventions.separate_sign = true;
    EXPECT_EQ(shown(stored("-1.5", rules), rules), "    1.50-");
}

// The picture has seven digits, five of them ahead of the point. Storing 1234567.8 keeps the
// lowest seven, 3456780, whereas the check reports the loss.
TEST(Number, CheckFindsTheFirstFault) {
    const FormatRules rules = number("ZZ,ZZ9.99");
    EXPECT_EQ(stored("12,345.6", rules), "1234560");
    EXPECT_EQ(stored("1234567.8", rules), "3456780");
    EXPECT_EQ(fault_in("1234567.8", rules), FormatFault::too_many_digits);
    EXPECT_EQ(fault_in("1.234", rules), FormatFault::too_many_digits);
    // The minus is a fault here because this picture has no place for a sign.
    for (const char* typed : {"12a45", "Z1", "-1"})
        EXPECT_EQ(fault_in(typed, rules), FormatFault::not_numeric) << typed;
    EXPECT_EQ(fault_in("1.5", number("ZZ9")), FormatFault::not_numeric);
}

TEST(Number, AssumesDecimalsWhenNoPointIsTyped) {
    FormatRules rules = number("ZZZ9.99-");
    rules.assume_decimals = true;
    // The last two digits typed are the decimals, so 1234 means 12.34 and a lone 5 means 0.05. A
    // typed point turns this off: "12." is 12.00. Negative values end in a letter, 'u' for 5 and
    // 'v' for 6.
    const std::pair<const char*, const char*> cases[] = {{"1234", "001234"}, {"  5", "000005"},      {"-5", "00000u"},
                                                         {"12.", "001200"},  {"1,23456-", "12345v"}, {"", "000000"}};
    for (const auto& [typed, value] : cases) EXPECT_EQ(stored(typed, rules), value) << typed;
    EXPECT_EQ(fault_in("12345678", rules), FormatFault::too_many_digits);

    // A field no wider than its decimals takes every digit behind the point.
    rules = number(".99");
    rules.assume_decimals = true;
    rules.display_length = 2;
    EXPECT_EQ(stored("12", rules), "12");
    EXPECT_EQ(fault_in("12", rules), FormatFault::none);
}

TEST(Dates, AreStoredInThePanelsLayout) {
    const std::pair<DateLayout, const char*> cases[] = {{DateLayout::year_month_day, "19991231"},
                                                        {DateLayout::month_day_year, "12311999"},
                                                        {DateLayout::day_month_year, "31121999"},
                                                        {DateLayout::with_slashes, "12/31/1999"}};
    // The picture decides the order on the screen, the layout the order in the program's bytes.
    // write_date must give the same bytes as storing the typed text.
    for (const auto& [layout, value] : cases) {
        const FormatRules rules = date("DD.MM.YYYY", layout);
        EXPECT_EQ(stored("31.12.1999", rules), value);
        EXPECT_EQ(shown(value, rules), "31.12.1999");
        EXPECT_EQ(write_date({1999, 12, 31}, date_shape(rules.format, layout)), value);
    }
    EXPECT_EQ(write_date({1999, 1, 2}, date_shape("MM/DD/YY", DateLayout::year_month_day)), "990102");
}

// The display places the parts by the whole picture, so what is typed is stored by it too.
TEST(Dates, AreReadByTheWholePictureWhenTheFieldIsShorter) {
    FormatRules rules = date("MM/DD/YYYY");
    rules.display_length = 8;
    // The first eight characters would end inside the year, at 12/31/20, but the stored year is
    // 2026.
    EXPECT_EQ(stored("12/31/2026", rules), "20261231");
    EXPECT_EQ(fault_in("12/31/2026", rules), FormatFault::none);
}

TEST(Dates, AreCheckedByTheCalendar) {
    const FormatRules rules = date("MM/DD/YYYY");
    // All zeros and an empty text pass as no date. 2000 is a leap year because 400 divides it;
    // 1900 and 2100 are not.
    for (const char* good : {"02/29/2000", "02/29/2004", "12/31/0001", "00/00/0000", ""})
        EXPECT_EQ(fault_in(good, rules), FormatFault::none) << good;
    for (const char* bad : {"02/29/2001", "02/29/1900", "02/29/2100", "04/31/2000", "13/01/2000", "01/00/2000",
                            "01-02-2000", "0a/02/2000"})
        EXPECT_EQ(fault_in(bad, rules), FormatFault::invalid_date) << bad;
    // Without a century, year 00 is taken as a leap year.
    EXPECT_EQ(fault_in("02/29/00", date("MM/DD/YY")), FormatFault::none);
}

TEST(Dates, TwoDigitYearsTakeTheirCenturyFromTheCutoff) {
    FormatRules rules = date("MM/DD/YYYY");
    // With no cutoff the 49 is read as the first two digits of the year, and zeros fill the rest:
    // 4900.
    EXPECT_EQ(stored("01/02/49", rules), "49000102");
    // Years below the cutoff belong to 20xx, the others to 19xx, so 49 becomes 2049 and 50 becomes
    // 1950. With a cutoff set, 1899 is refused.
    rules.conventions.century_cutoff = 50;
    EXPECT_EQ(stored("01/02/49", rules), "20490102");
    EXPECT_EQ(stored("01/02/50", rules), "19500102");
    EXPECT_EQ(fault_in("01/02/1899", rules), FormatFault::invalid_date);
    rules.date_layout = DateLayout::with_slashes;
    EXPECT_EQ(stored("  /  /    ", rules), "00/00/0000");
}

// Counts are padded to two digits in numbers with decimals, three in whole numbers and five in
// texts and dates, and grow when a count needs more. A date stored with slashes is no longer
// numeric, hence the X.
TEST(Picture, HasACobolClauseForItsValue) {
    const std::pair<FormatRules, const char*> cases[] = {{number("Z(6)9.99-"), "S9(07)V9(02)"},
                                                         {number("ZZ9"), "9(003)"},
                                                         {number(".999"), "V9(03)"},
                                                         {number("9(120).9"), "9(120)V9(01)"},
                                                         {text("X(12)"), "X(00012)"},
                                                         {date("MM/DD/YY"), "9(00006)"},
                                                         {date("MM/DD/YY", DateLayout::with_slashes), "X(00008)"}};
    for (const auto& [rules, clause] : cases) EXPECT_EQ(cobol_picture(ValueForm::program, rules), clause);
}

// Panel files and programs can bring any picture, options and bytes.
TEST(Picture, AnyMixOfRulesGivesTextsAndValuesOfTheRightLength) {
    std::mt19937 random{2};
    // The limit must be above zero, as it is the divisor; results run from 0 to limit - 1.
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
    const auto jumble = [&](std::string_view letters) {
        std::string result(below(12), ' ');
        for (char& letter : result) letter = letters[below(static_cast<int>(letters.size()))];
        return result;
    };
    for (int turn = 0; turn < 30000; ++turn) {
        // The 'n' stands twice among the four letters, so that type is drawn twice as often as
        // either of the others.
        FormatRules rules = rules_for(jumble("99ZZ$$--+.,()03XAMDYy/CRB "), ValueType{"\0nnd"[below(4)]});
        // Shifts the length by -3 to 3, so that it often disagrees with the picture.
        rules.display_length += below(7) - 3;
        rules.program_length = below(12) - 1;
        for (bool* option : {&rules.special_format, &rules.fills_from_right, &rules.assume_decimals,
                             &rules.fixed_program_length, &rules.blank_when_zero, &rules.conventions.separate_sign})
            *option = below(3) == 0;
        if (below(3) == 0) rules.program_decimals = below(15);
        if (below(2) == 0) rules.conventions.century_cutoff = 50;
        rules.date_layout = static_cast<DateLayout>(below(4));
        rules.conventions.sign_place = static_cast<SignPlace>(below(3));
        const auto form = static_cast<ValueForm>(below(3));

        std::string bytes = jumble("00159 -+.,/pC\xFF");
        // The text has the same size under any rules. Formatting may rewrite bytes, so the
        // deediting below starts from what it left.
        ASSERT_EQ(std::ssize(format_for_display(bytes, form, rules)), display_text_size) << rules.format;
        const DeeditedValue value = deedit(bytes, form, rules);
        // A value that comes with a fault must be empty; otherwise it has exactly the length that
        // the rules ask for.
        ASSERT_EQ(std::ssize(value.value), value.fault == FormatFault::none ? data_length(form, rules) : 0)
            << rules.format;
    }
}

// Blanks inside the text are kept. With five blanks to share out, centring puts two in front and
// three behind.
TEST(Justify, MovesTheTextWithinItsBlanks) {
    std::string text = " a b    ";
    right_justify_text(text);
    EXPECT_EQ(text, "     a b");
    centre_text(text);
    EXPECT_EQ(text, "  a b   ");
    left_justify_text(text);
    EXPECT_EQ(text, "a b     ");
}

TEST(CharacterSets, ConvertOnlyWhileSwitchedOn) {
    const CharacterSet oem{CharacterSet::oem, 0xD5};
    EXPECT_EQ(translate_oem_to_ansi("\x81x\xD5\xB3", oem), "\xFCx\x80 ");
    EXPECT_EQ(translate_ansi_to_oem("\xFCx\x80", oem), "\x81x\xD5");
    // Switching conversions off wins even though the oem flag is set.
    EXPECT_EQ(translate_oem_to_ansi("\x81", {CharacterSet::oem | CharacterSet::conversions_off}), "\x81");
    // The length is given because the NUL would otherwise end the text. Byte 0x19 is blanked along
    // with it.
    EXPECT_EQ(translate_oem_to_ansi({"a\0\x19", 3}, {CharacterSet::blanks_for_nuls}), "a  ");
}

} // namespace
} // namespace wyn::test
