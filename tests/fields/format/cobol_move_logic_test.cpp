/*
 * Compares formatting with a table of COBOL moves and turns each edited text back into its value,
 * with the sign in the last digit and in a separate byte.
 */
#include "tests/fields/format/format_rules.h"

#include <gtest/gtest.h>

#include <fstream>

namespace wyn::test {
namespace {

TEST(CobolMove, GivesTheSameTextsAndDeeditingGivesTheValuesBack) {
    std::ifstream table{EDITED_MOVES};
    const auto next = [&](std::string& column) -> bool { return !std::getline(table, column, '|').fail(); };
    int moves = 0;
    // Each column ends with '|'; ignore() skips the line break behind the fourth.
    for (std::string picture, value, with_sign_byte, edited;
         next(picture) && next(value) && next(with_sign_byte) && next(edited); table.ignore(), ++moves) {
        SCOPED_TRACE(value + " under " + picture);
        FormatRules rules = number(picture);
        ASSERT_EQ(shown(value, rules), edited);
        ASSERT_EQ(stored(edited, rules), value);
        ASSERT_EQ(fault_in(edited, rules), FormatFault::none);

        rules.conventions.separate_sign = true;
        ASSERT_EQ(shown(with_sign_byte, rules), edited);
        ASSERT_EQ(stored(edited, rules), with_sign_byte);
    }
    // Fails if the table can't be read.
    EXPECT_GT(moves, 8000);
}

} // namespace
} // namespace wyn::test
