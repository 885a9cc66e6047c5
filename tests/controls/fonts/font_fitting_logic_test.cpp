/*
 * Runs the search for a font that fits a character cell against a made-up font source instead of
 * real fonts. The fitting code asks for a face and size through replace and reads the outcome
 * through measure. Foundry remembers the last request, and that request is the result the tests
 * compare. A function given by each test decides how the font's own face turns out.
 */
#include "controls/fonts/font_fitting.h"

#include <gtest/gtest.h>

#include <functional>

namespace wyn {
namespace {

struct Asked {
    TrialFace face;
    int height;
    int width;

    bool operator==(const Asked&) const = default;
};

constexpr int sample_length = 10;

// The fallback faces come exactly as they are asked for; the font's own face comes as the test says.
struct Foundry final : FontTrials {
    Foundry(Asked first, std::function<FontMeasures(Asked)> own_face) : font{first}, own{std::move(own_face)} {}

    FontMeasures measure() override { return font.face == TrialFace::own ? own(font) : sized(font.height, font.width); }
    void replace(TrialFace face, int height, int width) override { font = {face, height, width}; }

    // Gives the measures of a proportional face that is exactly as large as asked, with a sample
    // of ten characters.
    static FontMeasures sized(int height, int width) { return {height, width, 2 * width, true, width * sample_length}; }

    Asked font;
    std::function<FontMeasures(Asked)> own;
};

constexpr Asked at_cell_size{TrialFace::own, 16, 8};
constexpr Asked arial_at_cell_size{TrialFace::proportional_fallback, 16, 8};

FontMeasures exact(Asked font) { return Foundry::sized(font.height, font.width); }
FontMeasures two_too_high(Asked font) { return Foundry::sized(font.height + 2, font.width); }
// A bitmap face that has nothing between too large and far too small.
FontMeasures two_sizes(Asked font) { return font.height > 14 ? Foundry::sized(20, 9) : Foundry::sized(10, 5); }
FontMeasures never_fits(Asked) { return Foundry::sized(40, 20); }

TEST(FontFitting, ChoosesTheFontThatFillsTheCellBest) {
    const struct {
        const char* why;
        FontMeasures (*face)(Asked);
        FontCell cell;
        Asked chosen;
    } cases[] = {
        {"fits at once", exact, {8, 16}, at_cell_size},
        {"its own face is as good as the fallback", two_too_high, {8, 16}, at_cell_size},
        {"its own face became too small", two_sizes, {8, 16}, arial_at_cell_size},
        {"its own face never fits", never_fits, {8, 16}, arial_at_cell_size},
        {"a character set keeps the face",
         two_sizes,
         {.width = 8, .height = 16, .keep_face = true},
         {TrialFace::own, 14, 6}},
        {"a stock font is replaced at once",
         two_too_high,
         {.width = 8, .height = 16, .stock = true},
         arial_at_cell_size},
    };
    // Each case gets a fresh Foundry, since a search leaves its last request behind. False is the
    // answer for these proportional faces; the fixed one below gives true.
    for (const auto& test : cases) {
        Foundry foundry{at_cell_size, test.face};
        EXPECT_FALSE(fit_font_to_cell(foundry, test.cell)) << test.why;
        EXPECT_EQ(foundry.font, test.chosen) << test.why;
    }
}

TEST(FontFitting, ReplacesAFixedFontByAFixedOne) {
    Foundry foundry{at_cell_size, [](Asked) { return FontMeasures{20, 10, 10, false}; }};
    EXPECT_TRUE(fit_font_to_cell(foundry, {8, 16}));
    EXPECT_EQ(foundry.font.face, TrialFace::fixed_fallback);
}

TEST(FontFitting, LowersATallFontWhoseSampleIsTooNarrow) {
    // The face is 6 wide whatever is asked, so ten characters take 60 pixels where the cell allows
    // 80, and the height comes down from 20 to 16.
    Foundry foundry{{TrialFace::own, 20, 8}, [](Asked font) { return Foundry::sized(font.height, 6); }};
    fit_font_to_cell(foundry, {.width = 8, .height = 20, .sample_length = sample_length});
    EXPECT_EQ(foundry.font, at_cell_size);
}

TEST(FontFitting, ShrinkingGoesStraightToTheFallbackAtItsOwnWidth) {
    Foundry foundry{at_cell_size, two_too_high};
    shrink_font_to_cell(foundry, {8, 16});
    // A width of 0 leaves it to Windows to pick the width that suits the height.
    EXPECT_EQ(foundry.font, (Asked{TrialFace::proportional_fallback, 16, 0}));
}

TEST(FontFitting, SpreadsSparePixelsOverTheSample) {
    // Two whole pixels for each of 17 letters fit into 38, which gives 2000.
    EXPECT_EQ(character_extra_for(38, 17, false), 2000);
    EXPECT_EQ(character_extra_for(38, 17, true), 2042);
    // A sample already too wide gets nothing extra, and a length of zero must not be divided by.
    EXPECT_EQ(character_extra_for(-3, 17, true), 0);
    EXPECT_EQ(character_extra_for(5, 0, true), 0);
    // The word has sixteen bits: forty pixels a letter would turn it negative.
    EXPECT_EQ(character_extra_for(40 * 17, 17, false), 32000);
}

} // namespace
} // namespace wyn
