/*
 * Checks the conversions between stored values and the text shown for editing: list items, repeat
 * group values and tilde lists. Each is tried in both directions, with the room for the result as
 * a limit where there is one.
 */
#include "editor/value_editors/value_texts.h"

#include <gtest/gtest.h>

namespace wyn::editor {
namespace {

// Writes each value as a 16-bit word, low byte first, with the sign carried into the high byte: -1
// becomes FF FF.
std::string words(std::initializer_list<char> values) {
    std::string bytes;
    for (const char value : values) bytes += {value, value < 0 ? '\xFF' : '\0'};
    return bytes;
}

TEST(ValueTexts, ListItemsBecomeLinesAsFarAsThereIsRoom) {
    const ListItemsText all = list_items_to_text("red      blue ", 5, 100);
    EXPECT_EQ(all.text, "red\r\n    b\r\nlue\r\n");
    // "red" and "green" with their line breaks take 5 + 7 = 12 characters, just the room given.
    // The shown length counts stored characters, two items of 5.
    const ListItemsText some = list_items_to_text("red  greenblue ", 5, 12);
    EXPECT_EQ(some.text, "red\r\ngreen\r\n");
    EXPECT_EQ(some.shown_length, 10u);
}

TEST(ValueTexts, LinesBecomeListItemsOfOneWidth) {
    EXPECT_EQ(text_to_list_items("a\r\n\r\ntoo long\r\n   ", 3), "a     too");
    EXPECT_EQ(text_to_list_items("a\r\nb", 2), "a b ");
    EXPECT_EQ(text_to_list_items("", 2), "  ");
}

TEST(ValueTexts, RepeatValuesGoThereAndBack) {
    // Two counts, two widths, then the values item by item: "a" and "bcd" at width 3, "xy" at
    // width 2. The text goes occurrence by occurrence instead.
    const std::string stored = words({2, 1, 3, 2}) + "a  bcdxy";
    EXPECT_EQ(repeat_values_to_text(stored, 2, 2, 100), "a\r\nxy\r\nbcd\r\n\r\n");
    EXPECT_EQ(text_to_repeat_values("a\r\nxy\r\nbcd\r\n", 2, 100), stored + "~");
    EXPECT_EQ(text_to_repeat_values("a", 2, 100), words({1, 0, 1, 0}) + "a~");
}

TEST(ValueTexts, RepeatValuesStayInsideTheirRoom) {
    EXPECT_EQ(repeat_values_to_text(words({100, 1}) + std::string(100, 'v'), 1, 30'000, 12), "v\r\nv\r\nv\r\nv\r\n");
    EXPECT_EQ(repeat_values_to_text(words({2, 1, 3, 2}) + "a  bcdx", 2, 2, 100), "a\r\n") << "nothing beyond the item";
    EXPECT_EQ(repeat_values_to_text(words({-1, 4}) + "file", 1, 1, 100), "\r\n") << "a file's name is no value";
    // Taking in the third line would widen all three values to 9, far more than 20 bytes, so it is
    // left out.
    EXPECT_EQ(text_to_repeat_values("a\r\nb\r\nwide line", 1, 20), words({2, 1}) + "ab~");
}

TEST(ValueTexts, TildeListsKeepEmptyValues) {
    const std::vector<std::string> values = split_tilde_list("a~~b c~d  ");
    EXPECT_EQ(values, (std::vector<std::string>{"a", "", "b c", "d"}));
    EXPECT_EQ(join_tilde_list(values), "a~~b c~d~");
}

} // namespace
} // namespace wyn::editor
