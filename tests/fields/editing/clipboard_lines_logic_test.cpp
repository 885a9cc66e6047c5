/*
 * Checks how a word or phrase is picked out of a screen row and how pasted text is cut into rows
 * of a fixed width. take_pasted_line removes what it returns from the text, which ends the loop.
 */
#include "fields/editing/clipboard_lines.h"

#include <gtest/gtest.h>

namespace wyn {
namespace {

TEST(ClipboardLines, ANumberEndsAtABlankAndAPhraseAtTwo) {
    constexpr std::string_view row = "  1,200.50 Red bolts  -7 end ";
    EXPECT_EQ(word_from_column(row, 0), "1,200.50");
    EXPECT_EQ(word_from_column(row, 10), "Red bolts");
    EXPECT_EQ(word_from_column(row, 21), "-7");
    EXPECT_EQ(word_from_column(row, 25), "end");
    EXPECT_EQ(word_from_column(row, 28), "");
    EXPECT_EQ(word_from_column(row, 500), "");
}

TEST(ClipboardLines, CutsPastedTextIntoRows) {
    const struct {
        std::string_view text;
        bool wrap;
        std::vector<std::string> rows;
    } cases[] = {
        {"one\r\n\r\nthree", true, {"one     ", "        ", "three   "}},
        {"alpha gamma\r\nend\r\n", true, {"alpha   ", "gamma   ", "end     "}},
        {"alpha gamma\r\nend\r\n", false, {"alpha ga", "end     "}},
        {"alpha gamma\r\n", true, {"alpha ga"}},
        {"unbrokenword\nend", true, {"unbroken", "end     "}},
    };
    for (auto [text, wrap, expected] : cases) {
        std::vector<std::string> rows;
        while (!text.empty()) rows.push_back(take_pasted_line(text, 8, wrap));
        EXPECT_EQ(rows, expected);
    }
}

} // namespace
} // namespace wyn
