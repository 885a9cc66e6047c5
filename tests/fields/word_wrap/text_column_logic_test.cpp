/*
 * Runs the wrapping, splitting and refilling of text lines on plain memory, without a panel. A
 * column is built from readable rows, one function changes its bytes in place through the line
 * views, and the rows are read back for comparison. The last test chains the three functions on
 * random text and checks only that no letter is lost or moved out of order.
 */
#include "fields/word_wrap/text_column.h"

#include <gtest/gtest.h>

#include <random>

namespace wyn {
namespace {

using Rows = std::vector<std::string>;

// Each line is an allocation of its own, so the sanitizer sees any step beyond one. "|" is the paragraph mark.
class Column {
public:
    // The lines are views into bytes_, so a copied Column would still look at the bytes of the
    // first one.
    explicit Column(const Rows& rows, size_t width = 10) : bytes_(rows.size(), std::vector<uint8_t>(width)) {
        for (size_t row = 0; row < rows.size(); ++row) {
            copy_padded(bytes_[row], rows[row]);
            std::ranges::replace(bytes_[row], '|', static_cast<uint8_t>(paragraph_mark));
            lines.emplace_back(bytes_[row]);
        }
    }

    Rows rows() const {
        Rows rows;
        for (const Bytes line : lines) {
            std::string& row = rows.emplace_back(as_text(line));
            std::ranges::replace(row, paragraph_mark, '|');
            // For a blank row the search gives npos, and npos + 1 is 0, so the whole row is erased
            // and compares equal to an empty string.
            row.erase(row.find_last_not_of(' ') + 1);
        }
        return rows;
    }

    std::vector<Bytes> lines;

private:
    std::vector<std::vector<uint8_t>> bytes_;
};

TEST(TextColumn, WrapsTheLastWordOfAFullLine) {
    const struct {
        Rows before, after;
        bool wrapped;
        // The length of the word carried down, with its paragraph mark: 4 for "word", 6 for
        // "final|". It is 0 if nothing moved and -1 if a full line has no line below it.
        int shift;
    } cases[] = {
        {{"hello word", "next"}, {"hello", "word next"}, true, 4},
        {{"unbrokenxx", "next"}, {"unbrokenxx", "next"}, true, 0},
        {{"not full", "next"}, {"not full", "next"}, false, 0},
        {{"last lines"}, {"last lines"}, false, -1},
        {{"the final|", "next", ""}, {"the", "final|", "next"}, true, 6},
        {{"abc sixlet", "aaaa bb cc", ""}, {"abc", "sixlet", "aaaa bb cc"}, true, 6},
        {{"hello word", "aa bb end|", "new", ""}, {"hello", "word aa bb", "end|", "new"}, true, 4},
        {{"hello word", "unbrokenxx", "z"}, {"hello", "word", "unbrokenxx"}, true, 4},
        {{"hello word", "aaaa bb cc"}, {"hello", "word aaaa"}, true, 4},
        {{"hello word", std::string(10, '\0')}, {"hello", "word"}, true, 4},
    };
    // What no longer fits below the last line is dropped, such as the "z" after "unbrokenxx". A
    // paragraph mark keeps the text after it apart, so "new" moves down a line instead of joining
    // "end|".
    for (const auto& example : cases) {
        Column column{example.before};
        const WrapResult result = wrap_lines(column.lines);
        EXPECT_EQ(column.rows(), example.after);
        EXPECT_EQ(std::pair(result.wrapped, result.shift), std::pair(example.wrapped, example.shift))
            << example.before[0];
    }
}

TEST(TextColumn, SplitsALineAtTheCursor) {
    Column column{{"one two", "three", "dropped"}};
    EXPECT_TRUE(split_line(column.lines, 4));
    EXPECT_EQ(column.rows(), (Rows{"one", "two", "three"}));
    // A last line has nowhere to put its second half, so the split is refused and the line stays
    // as it was.
    EXPECT_FALSE(split_line(TextLines{column.lines}.last(1), 2));
    EXPECT_EQ(column.rows().back(), "three");
}

TEST(TextColumn, PullsWordsUpAsFarAsTheyFit) {
    const std::pair<Rows, Rows> cases[] = {
        {{"one", "two", "three"}, {"one two", "three", ""}},
        {{"one", " two three", "four five"}, {"one two", "three four", "five"}},
        {{"one|", "two", "x"}, {"one|", "two", "x"}},
        {{"one", "two| ", "x"}, {"one two|", "x", ""}},
        {{"sixsix", "four", "x"}, {"sixsix", "four", "x"}},
    };
    for (const auto& [before, after] : cases) {
        Column column{before};
        // Refilling stops at the first line that can take nothing: "sixsix four" would need 11 of
        // 10 characters, and "x" then stays below "four" although it would fit there.
        refill_lines(column.lines);
        EXPECT_EQ(column.rows(), after);
    }
}

TEST(TextColumn, NeverLosesOrReordersLettersWhileThereIsRoom) {
    const auto letters = [](const Rows& rows) {
        std::string all;
        for (const std::string& row : rows) all += row;
        std::erase(all, ' ');
        return all;
    };
    // The fixed seed makes a failing round repeatable.
    std::mt19937 random{7};
    for (int round = 0; round < 2000; ++round) {
        const size_t width = 1 + random() % 120;
        Rows rows(12);
        // Four of the twelve lines are filled, which leaves room below for what wrapping and
        // splitting push down. Without it, text would rightly fall off the end.
        for (std::string& row : std::span{rows}.first(4))
            while (row.size() < width) row += "abcdefg  |"[random() % 10];
        Column column{rows, width};
        wrap_lines(column.lines);
        // The cursor may be anything from 0 to width + 1, so positions at and just past the end of
        // the line are tried too.
        split_line(column.lines, random() % (width + 2));
        refill_lines(column.lines);
        ASSERT_EQ(letters(column.rows()), letters(rows)) << "round " << round;
    }
}

} // namespace
} // namespace wyn
