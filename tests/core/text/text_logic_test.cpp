#include "core/text/numbers.h"
#include "core/text/text.h"

#include <gtest/gtest.h>

namespace wyn {
namespace {

using namespace std::string_view_literals;

TEST(Numbers, FixedWidthKeepsTheLowestDigits) {
    EXPECT_EQ(format_number(7, 3), "007");
    EXPECT_EQ(format_number(1234, 3), "234");
    EXPECT_EQ(format_number(-1, 3), "535");
    EXPECT_EQ(format_long(INT32_MIN, 8), "47483648");
    EXPECT_EQ(format_long(100'012'345), "12345");
    EXPECT_EQ(format_number(-42), "-42");
}

TEST(Numbers, ParsingSkipsAllButDigitsAndWraps) {
    EXPECT_EQ(parse_digits("-1a2"), 12);
    EXPECT_EQ(parse_digits("  "), 0);
    EXPECT_EQ(parse_digits("65537"), 1);
    EXPECT_EQ(parse_short("12-"), -12);
    EXPECT_EQ(parse_long("-2147483648"), INT32_MIN);
    EXPECT_EQ(parse_long("4294967298"), 2);
}

TEST(Numbers, HexadecimalLiteralsGoBothWays) {
    EXPECT_EQ(hex_literal(0x0A), "x\"0a\"");
    EXPECT_EQ(parse_hex_pair("x\"Fe\""), 0xFE);
    EXPECT_EQ(parse_hex_pair("x"), 0);
}

TEST(Text, TrimmingTakesBlanksAndNulsOffTheEndOnly) {
    EXPECT_EQ(trimmed(" A\0B\0 \0 "sv), " A\0B"sv);
    EXPECT_EQ(trimmed_length("        "), 0);
}

} // namespace
} // namespace wyn
