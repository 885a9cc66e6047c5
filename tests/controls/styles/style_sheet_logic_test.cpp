/*
 * Parses small style sheets and checks the rules, the lookup by class and state, and the colours.
 * Rules are found as pointers, null when there is none, so two lookups with the same pointer show
 * that one fell back to the rule of the other. The order of the sample matters, as a state rule
 * takes over properties from a plain rule that stands before it.
 */
#include "controls/styles/style_sheet.h"

#include <gtest/gtest.h>

namespace wyn {
namespace {

constexpr std::string_view sample = R"(body { color: red }
.early:hover { cursor: pointer }
.early { font-weight: bold }
.big { font-size: 14px; font-family: Times New Roman; font-weight: bold; color: #1aB2c3; margin: 0;
       border-radius: 7px; border-style: solid; background-color: darkgray; border-color: mauve }
.big:hover { text-decoration: underline; color: navy })";

TEST(StyleSheet, ReadsTheKnownPropertiesOfClassRules) {
    const StyleSheet sheet{sample};
    const StyleRule& big = *sheet.find("big", {});
    // Blanks in a family name are dropped, hex digits may be of either case, and an unknown name
    // such as mauve gives colour 0.
    EXPECT_EQ(big.font_size, 14);
    EXPECT_EQ(big.font_family, "TimesNewRoman");
    EXPECT_EQ(big.text_colour, (StyleColour{std::nullopt, 0x1A, 0xB2, 0xC3}));
    EXPECT_EQ(big.background_colour, StyleColour{7});
    EXPECT_EQ(big.border_colour, StyleColour{0});
    EXPECT_EQ(big.border_style, Border::button_rounded_line);
    EXPECT_EQ(big.corner_radius, 7);
    // Rules for elements are left out, and class names are matched with their case.
    EXPECT_FALSE(sheet.find("body", {}));
    EXPECT_FALSE(sheet.find("Big", {}));
}

TEST(StyleSheet, AStateInheritsFromAnEarlierPlainRuleAndFallsBackToIt) {
    const StyleSheet sheet{sample};
    const StyleRule& hover = *sheet.find("big", {.hover = true});
    EXPECT_TRUE(hover.bold && hover.underline);
    EXPECT_EQ(hover.text_colour, StyleColour{1});
    // early:hover stands before .early and so does not get its bold.
    EXPECT_FALSE(sheet.find("early", {.hover = true})->bold);

    EXPECT_EQ(sheet.find("big", {.active = true}), sheet.find("big", {}));
    // Disabled has no fallback on its own; together with hover it leads to the plain rule, not to
    // big:hover.
    EXPECT_EQ(sheet.find("big", {.disabled = true}), nullptr);
    EXPECT_EQ(sheet.find("big", {.disabled = true, .hover = true}), sheet.find("big", {}));
    EXPECT_EQ(sheet.find("early", {.hover = true, .no_fallback = true}), sheet.rule_named("early:hover"));
    EXPECT_EQ(sheet.find("big", {.active = true, .no_fallback = true}), nullptr);
}

TEST(StyleSheet, KeepsTheQuirksThatExistingSheetsRelyOn) {
    const StyleSheet sheet{"/* the .note class */ .plain { font-weight: bold }\n"
                           ".long { font-family: Family name of forty characters in all }"};
    // Comments are not skipped: the name starts at the first point, inside the comment, and runs
    // to the brace without its blanks.
    EXPECT_FALSE(sheet.rule_named("plain"));
    const StyleRule* from_comment = sheet.rule_named("noteclass*/.plain");
    EXPECT_TRUE(from_comment && from_comment->bold);
    const StyleRule* long_family = sheet.rule_named("long");
    // The blanks go first, which leaves 32 characters, and then the name is cut to 31.
    EXPECT_EQ(long_family ? long_family->font_family : "", "Familynameoffortycharactersinal");

    // In the order of the palette, where "darkgray" is the lighter grey.
    EXPECT_EQ(parse_css_colour("darkgray"), StyleColour{7});
    EXPECT_EQ(parse_css_colour("gray"), StyleColour{8});
    EXPECT_EQ(parse_css_colour("Gray"), StyleColour{0});
}

TEST(StyleSheet, ReadsADamagedTextAsFarAsItGoes) {
    for (size_t length = 0; length < sample.size(); ++length) {
        // The copy ends with the cut text and has no closing zero, so the length alone tells the
        // parser where to stop. The rule exists as soon as its brace is read.
        const std::vector<char> cut(sample.begin(), sample.begin() + length);
        const StyleSheet sheet{{cut.data(), cut.size()}};
        EXPECT_EQ(sheet.rule_named("early") != nullptr, length > sample.find("{ font-weight")) << length;
    }
    // Digits are taken in pairs: ff, then a single f as F0, then nothing as 0.
    EXPECT_EQ(parse_css_colour("#fff"), (StyleColour{std::nullopt, 0xFF, 0xF0, 0}));
}

// Rules with an empty body count too, and those after the 49th are dropped.
TEST(StyleSheet, KeepsFortyNineRules) {
    std::string text;
    for (int number = 1; number <= 60; ++number) text += ".c" + std::to_string(number) + "{}";
    const StyleSheet sheet{text};
    EXPECT_TRUE(sheet.rule_named("c49"));
    EXPECT_FALSE(sheet.rule_named("c50"));
}

} // namespace

} // namespace wyn
