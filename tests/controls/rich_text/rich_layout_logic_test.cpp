/*
 * Checks how text with codes is broken into placed runs, without a screen or real fonts. A fake
 * measure makes a letter 10 or 20 pixels square, so positions can be worked out by hand: a block
 * of 100 pixels takes ten small letters. Several tests turn the layout into one string of words or
 * blanks with their positions and compare that; others look at run lengths, colours or the size of
 * the block.
 */
#include "controls/rich_text/rich_layout.h"

#include <gtest/gtest.h>

namespace wyn {
namespace {

// Characters are 10 by 10, and twice that in font 2 and in the class "big".
class SquareLetters final : public RichMeasures {
public:
    bool class_has_font(std::string_view name) override { return name == "big"; }
    void use_font(const RichChoice& font) override { size_ = font.number == 2 || font.class_name == "big" ? 20 : 10; }
    int line_height() override { return size_; }
    RichExtent measure(std::wstring_view text, int&) override { return {size_ * static_cast<int>(text.size()), size_}; }

private:
    int size_ = 10;
};

RichLayout lay_out(std::wstring_view text, int width, Justify justify = Justify::none) {
    SquareLetters letters;
    return lay_out_rich_text(text, width, justify, letters);
}

// Each word with its position: "one@0,0 two@40,0".
std::string words_of(const RichLayout& layout) {
    std::string words;
    // Blank runs are told by their first character, so a run must not be empty. Letters are
    // narrowed one by one, which is enough for the ASCII of the cases.
    for (const RichRun& run : layout.runs)
        if (run.text.front() != L' ')
            words.append(words.empty() ? "" : " ").append(run.text.begin(), run.text.end()) +=
                '@' + std::to_string(run.x) + ',' + std::to_string(run.y);
    return words;
}

// Each run of blanks with its position and width: "70,0+20".
std::string blanks_of(const RichLayout& layout) {
    std::string blanks;
    for (const RichRun& run : layout.runs)
        if (run.text.front() == L' ')
            blanks.append(blanks.empty() ? "" : " ") +=
                std::to_string(run.x) + ',' + std::to_string(run.y) + '+' + std::to_string(run.extent.width);
    return blanks;
}

struct Case {
    std::wstring_view text;
    std::string_view words;
    Justify justify = Justify::none;
};

void expect_in_100_pixels(std::initializer_list<Case> cases) {
    for (const Case& c : cases) EXPECT_EQ(words_of(lay_out(c.text, 100, c.justify)), c.words);
}

TEST(RichLayout, FlowsWordsIntoLines) {
    // The second case fills its line to the pixel. In the third, CR and LF together make one
    // break, so b lies two lines down. In the fourth, 22 letters are cut into 10, 10 and 2.
    expect_in_100_pixels({
        {L"one two three", "one@0,0 two@40,0 three@0,10"},
        {L"exactly-10 next", "exactly-10@0,0 next@0,10"},
        {L"a\r\n\nb\\nc", "a@0,0 b@0,20 c@0,30"},
        {L"a 0123456789abcdefghijKL m", "a@0,0 0123456789@0,10 abcdefghij@0,20 KL@0,30 m@30,30"},
    });
    // A block without width still takes one letter to a line, so the layout comes to an end.
    EXPECT_EQ(words_of(lay_out(L"abc", 0)), "a@0,0 b@0,10 c@0,20");
}

// A word is cut to fit one pixel more than the block's width, so such a word at the start of a line stays there:
// breaking before it would leave an empty line, and a justified line would be laid out again before it for ever.
TEST(RichLayout, AWordThatTakesTheLastPixelStaysOnTheLineItStarts) {
    EXPECT_EQ(words_of(lay_out(L"exactly-10 next", 99)), "exactly-10@0,0 next@0,10");
    // The spare room is halved and rounded down: (99 - 40) / 2 = 29.
    EXPECT_EQ(words_of(lay_out(L"exactly-10 next", 99, Justify::centre)), "exactly-10@0,0 next@29,10");
}

// Each pair is one character in two units. Ten units would end inside the fifth pair, so the first
// line stops at 1 + 4 * 2 = 9; with no width, a whole pair still goes on a line.
TEST(RichLayout, CutsAWordOnlyBetweenCharacters) {
    const std::wstring pair{wchar_t{0xD83D}, wchar_t{0xDE00}};
    const struct {
        std::wstring text;
        int width;
        std::vector<size_t> lengths;
    } cases[]{
        {L"a" + pair + pair + pair + pair + pair + pair, 100, {9, 4}},
        {pair + L"b", 0, {2, 1}},
    };
    for (const auto& c : cases) {
        std::vector<size_t> lengths;
        for (const RichRun& run : lay_out(c.text, c.width).runs) lengths.push_back(run.text.size());
        EXPECT_EQ(lengths, c.lengths) << c.width;
    }
}

// The class plain has no font, so b keeps the size of big and c starts at 40. An unknown code
// vanishes with its letter, while a class name without proper double quotes, or a font number of
// two digits, stays as text.
TEST(RichLayout, ObeysCodesAndDropsThoseItCannot) {
    expect_in_100_pixels({
        {LR"(a\f002b\f000c\nd)", "a@0,0 b@10,0 c@30,0 d@0,20"},
        {LR"(\a"big"a\a"plain"b\a""c\nd)", "a@0,0 b@20,0 c@40,0 d@0,20"},
        {LR"(a\\b)", R"(a@0,0 \@10,0 b@20,0)"},
        {LR"(\s^a\n^nb)", R"(a\n@0,0 b@0,10)"},
        {LR"(a\qb\ac\a"d)", R"(a@0,0 b@10,0 c@20,0 "d@30,0)"},
        {LR"(a\a'big'b)", "a@0,0 'big'b@10,0"},
        {LR"(a\f02)", "a@0,0 02@10,0"},
        {LR"(a\)", R"(a\@0,0)"},
    });
}

TEST(RichLayout, AFontThatALineStartsWithDeepensTheBlock) {
    EXPECT_EQ(lay_out(LR"(\f002\f000a)", 100).height, 20);
    EXPECT_EQ(lay_out(LR"(a\f002)", 100).height, 10);
    // The first line is 10 high and the second ends at 20, the depth that font 2 had already
    // claimed; adding a deep first line would give 30.
    EXPECT_EQ(lay_out(LR"(\f002\f000a\nb)", 100).height, 20) << "the next line is as high as its own font";
}

// Leading blanks do not count: ab is 20 wide and goes to (100 - 20) / 2 = 40. On the right one
// pixel stays free, 100 - 20 - 1 = 79. Spread lines share the spare room among their gaps, 30
// pixels over three for a b c d, but the last line of the text is left as it is.
TEST(RichLayout, JustifiesEachLineOnItsOwn) {
    expect_in_100_pixels({
        {LR"(  ab\nabcd)", "ab@40,0 abcd@30,10", Justify::centre},
        {LR"(ab\nabcd)", "ab@79,0 abcd@59,10", Justify::right},
        {L"a b c d long-word e f  ", "a@0,0 b@30,0 c@60,0 d@90,0 long-word@0,10 e@0,20 f@20,20", Justify::both},
        {L"a b                    ", "a@0,0 b@20,0", Justify::both},
        {L"  a b c d long-word", "a@0,0 b@30,0 c@60,0 d@90,0 long-word@0,10", Justify::both},
        {LR"(a b \c012long-word)", "a@0,0 b@90,0 long-word@0,10", Justify::both},
        {LR"(a b  \nc)", "a@0,0 b@90,0 c@0,10", Justify::both},
        {LR"(a\s^b)", "a@40,0 b@50,0", Justify::centre},
    });
    // Of the 32 spare pixels each gap gets 10, and the first two take one more, hence 31, 62 and
    // 92.
    EXPECT_EQ(words_of(lay_out(L"a b c d long-word", 102, Justify::both)), "a@0,0 b@31,0 c@62,0 d@92,0 long-word@0,10");
}

TEST(RichLayout, AJustifiedLineKeepsTheBlanksAfterItsWordUnlessItIsSpread) {
    // A single word leaves no gap to spread, so its two blanks stay. In the next case the gap
    // grows to 80 and the blanks after b are gone.
    EXPECT_EQ(blanks_of(lay_out(L"abcdefg  xyz", 100, Justify::both)), "70,0+20");
    EXPECT_EQ(blanks_of(lay_out(L"a b  long-word", 100, Justify::both)), "10,0+80");
}

TEST(RichLayout, AColourHoldsFromItsCodeOnAlsoInAJustifiedLine) {
    const RichLayout layout = lay_out(LR"(a\c012b\c000c\a"big"d)", 100, Justify::centre);
    std::vector<RichChoice> colours;
    for (const RichRun& run : layout.runs) colours.push_back(run.colour);
    EXPECT_EQ(colours, (std::vector<RichChoice>{{}, {12}, {}, {0, "big"}}));
    // The class big sets colour and font at once: three small letters and one big one are 50 wide
    // and 20 high.
    EXPECT_EQ(layout.width, 50);
    EXPECT_EQ(layout.height, 20);
}

} // namespace

} // namespace wyn
