/*
 * Checks that a backslash with two hex digits becomes one byte, a doubled one a single backslash,
 * that incomplete codes are dropped, and that output stops at 3006 bytes.
 */
#include "controls/printing/escape_text.h"

#include <gtest/gtest.h>

namespace wyn {
namespace {

TEST(EscapeText, DecodesBytesAndStaysWithinTheTextAndTheLimit) {
    EXPECT_EQ(decode_escape_text(R"(\1bE\aF\\\B\00)"), std::string("\x1B"
                                                                   "E\xAF\\B\0",
                                                                   6));
    EXPECT_EQ(decode_escape_text(R"(a\)"), "a");
    EXPECT_EQ(decode_escape_text(R"(a\1)"), "a");
    EXPECT_EQ(decode_escape_text(std::string(4000, 'x')).size(), 3006U);
}

} // namespace

} // namespace wyn
