/*
 * Checks how parse_user_key splits a text into a name and an optional subscript, and what ends the
 * name.
 */
#include "core/program_layout/user_key.h"

#include <gtest/gtest.h>

namespace wyn {
namespace {

// Blanks inside a name stay, as in "QTY OF ROW (2)", and a parenthesis left open gives no
// subscript.
TEST(UserKey, EndsAtTheLastBlankOrTheParenthesis) {
    const struct {
        std::string_view text, name;
        std::optional<int> subscript;
    } cases[] = {
        {"AMOUNT", "AMOUNT", {}},
        {"AMOUNT    ", "AMOUNT", {}},
        {"AMOUNT~a note (2)", "AMOUNT", {}},
        {"AMOUNT (3)", "AMOUNT", 3},
        {"AMOUNT( 12)", "AMOUNT", 12},
        {"AMOUNT(3", "AMOUNT", {}},
        {"QTY OF ROW (2)", "QTY OF ROW", 2},
        {"", "", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parse_user_key(c.text).name, c.name) << c.text;
        EXPECT_EQ(parse_user_key(c.text).subscript, c.subscript) << c.text;
    }
}

} // namespace
} // namespace wyn
