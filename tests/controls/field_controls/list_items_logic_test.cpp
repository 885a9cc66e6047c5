/*
 * Checks the string work behind lists without a window: cutting a value into items, swapping blank
 * pairs and tabs, and stripping the brackets from directory entries.
 */
#include "controls/field_controls/list_items.h"

#include <gtest/gtest.h>

namespace wyn {
namespace {

using Items = std::vector<std::string_view>;

TEST(ListItems, AreThePiecesOfTheValue) {
    EXPECT_EQ(split_items("one two 3 ", 4), (Items{"one ", "two ", "3"}));
    // Ten bytes make two full slots and a rest of two blanks. A full slot counts even when blank;
    // a short rest loses its trailing blanks and is dropped once empty.
    EXPECT_EQ(split_items("one       ", 4), (Items{"one ", "    "}));
    EXPECT_EQ(split_items("one two ", 0), Items{});
}

TEST(ListItems, AnAppendAddsTheLastPieceAlone) {
    EXPECT_EQ(last_item_of("one two ", 4), Items{"two "});
    EXPECT_EQ(last_item_of("one two 3 ", 4), Items{"3"});
    EXPECT_EQ(last_item_of("", 4), Items{});
    EXPECT_EQ(last_item_of("one two ", 0), Items{});
}

TEST(ListItems, PairsOfBlanksStandForTabs) {
    EXPECT_EQ(blanks_to_tabs("A  B   C    "), "A\tB\t C");
    EXPECT_EQ(tabs_to_blanks("A\tB\t C"), "A  B   C");
}

TEST(ListItems, DirectoryEntriesLoseTheirBrackets) {
    const std::pair<const char*, const char*> cases[] = {
        {"[..]", ".."}, {"[temp]", "temp"}, {"[-old]", "-old"}, {"[a]b]", "a]b"}, {"plain", "plain"}};
    for (const auto& [entry, name] : cases) {
        EXPECT_EQ(parse_directory_entry(entry).text, name);
        EXPECT_FALSE(parse_directory_entry(entry).is_drive) << entry;
    }
    // The drive entry is formatted and parsed again, so the two functions must agree on its form.
    const ListItem drive = parse_directory_entry(format_drive_item("c:\\"));
    EXPECT_EQ(drive.text, "c:");
    EXPECT_TRUE(drive.is_drive);
}

} // namespace
} // namespace wyn
