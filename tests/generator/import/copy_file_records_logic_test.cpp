/*
 * Checks that records_in_copy_file gets stored panels, menus and toolbars back out of COBOL text
 * byte for byte, and that a damaged record costs only itself. The cases wrap the sample records
 * panel and menu with carried, alter the text or the bytes, and look at the result as whole
 * records or through names_in. Both samples are constant and shared, so each alteration works on a
 * copy.
 */
#include "core/menus/menu_record.h"
#include "core/text/text.h"
#include "generator/import/copy_file_records.h"
#include "tests/core/panels/stored_image.h"
#include "tests/generator/import/copy_file_text.h"

#include <gtest/gtest.h>

namespace wyn::test {
namespace {

using generator::records_in_copy_file;

const std::vector<uint8_t> panel = StoredImage{}.current_form();
const std::vector<uint8_t> menu = empty_menu_record();

// Only the ends are trimmed, so a second record with a name would leave that name in the result.
// Comparing with a single name therefore also shows that no other named record came out.
std::string names_in(std::string_view text) {
    std::string names;
    for (const auto& record : records_in_copy_file(text)) names += record.name.text();
    return std::string{trimmed(names)};
}

// Changes the first occurrence only. old_part has to occur in the text, as replace throws when
// find returns npos.
std::string replaced(std::string text, std::string_view old_part, std::string_view new_part) {
    return text.replace(text.find(old_part), old_part.size(), new_part);
}

TEST(CopyFileRecords, ComeOutByteForByteInTheOrderOfTheFile) {
    const std::vector<uint8_t> older = StoredImage{}.older_form();
    const auto records = records_in_copy_file("      * a comment\n" + carried("PANEL", "ORDERS", panel) +
                                              carried("MENU", "$menu001", menu) + carried("TOOLBAR", "BAR", older));
    ASSERT_EQ(records.size(), 3U);
    EXPECT_EQ(records[0].name, "ORDERS");
    EXPECT_EQ(records[0].bytes, panel);
    EXPECT_EQ(records[1].name, "$menu001");
    EXPECT_EQ(records[1].bytes, menu);
    EXPECT_EQ(records[2].bytes, older);
}

TEST(CopyFileRecords, AreFoundInEitherCaseWhileTheNameKeepsItsOwn) {
    std::string text = carried("PANEL", "Orders", panel);
    std::ranges::transform(text, text.begin(), to_lower_ascii);
    EXPECT_EQ(names_in(text), "orders");
    std::ranges::transform(text, text.begin(), to_upper_ascii);
    EXPECT_EQ(names_in(text), "ORDERS");
}

TEST(CopyFileRecords, AreAsLongAsTheirHeadersSay) {
    StoredImage image;
    image.fields.resize(600, older_field(3, 2, "SECOND"));
    std::vector<uint8_t> large = image.current_form();
    ASSERT_GT(large.size(), 0x10000U);
    const RecordView header = RecordView::plain(large);
    // Counts 599 fields at the size of fields[0] and fields[2] at its own, so it is right only
    // while all the others are as long as fields[0].
    const size_t fields_length = 599 * image.fields[0].size() + image.fields[2].size(); // too much for one word
    header.set(image_header::long_fields_length, fields_length);
    // The header is a view of large, so this changes the bytes that are carried. The length is now
    // 28 too small, yet all of large is expected back, without the five blanks added below.
    header.set(image_header::length, large.size() - 28); // as SET-PANEL-DEF leaves it

    std::vector<uint8_t> filled_up = large;
    filled_up.resize(large.size() + 5, ' ');
    const auto records = records_in_copy_file(carried("PANEL", "LARGE", filled_up));
    ASSERT_EQ(records.size(), 1U);
    EXPECT_TRUE(records[0].bytes == large);
}

TEST(CopyFileRecords, KeepTheirNamesAsTheyStandAlsoWhenBlank) {
    const std::string text = carried("PANEL", "", panel) + carried("MENU", " M", menu);
    const auto records = records_in_copy_file(text);
    ASSERT_EQ(records.size(), 2U);
    EXPECT_EQ(records[0].name, Name{""});
    EXPECT_EQ(records[1].name, Name{" M"});
    // The last X(8) is in the name line of the menu, so the cut takes its name and all its bytes,
    // and only the panel is left.
    EXPECT_TRUE(records_in_copy_file(text.substr(0, text.rfind("X(8)"))).size() == 1) << "a file that ends early";
}

TEST(CopyFileRecords, ADamagedOneIsLeftOutAndTheNextIsRead) {
    const std::string good = carried("PANEL", "BAD", panel);
    const std::string first_literal = "X\"00000c00";
    const std::string line_start = "           05  FILLER PIC X(12)";
    // Each text holds one damaged record called BAD. The odd number of digits comes from an extra
    // literal with the single digit 0 ahead of the first one. The name with a zero byte needs its
    // length of 5 given, or the string would end at that byte.
    const std::pair<const char*, std::string> cases[] = {
        {"no hexadecimal digit", replaced(good, first_literal, "X\"0g000c00")},
        {"an odd number of digits",
         replaced(good, "\".\r\n" + line_start + " VALUE X\"00000c", "\".\r\nVALUE X\"0\"\nVALUE X\"00000c")},
        {"the last line lost", good.substr(0, good.rfind(line_start))},
        {"a line before the bytes", replaced(good, line_start, "      * note\r\n" + line_start)},
        {"a line too long", replaced(good, first_literal, std::string(200, ' ') + "VALUE " + first_literal)},
        {"a name that begins with a zero byte", replaced(good, "\"BAD\"", std::string{"\"\0AB\"", 5})},
        {"a panel called a menu", carried("MENU", "BAD", panel)},
        {"a menu called a panel", carried("PANEL", "BAD", menu)},
        {"a menu cut short", carried("MENU", "BAD", slice(ConstBytes{menu}, 0, menu.size() - 1))},
    };
    // Follows every damaged record, so the result NEXT shows both that BAD was dropped and that
    // reading found its way to the next record.
    const std::string next = carried("MENU", "NEXT", menu);
    for (const auto& [what, text] : cases) EXPECT_EQ(names_in(text + next), "NEXT") << what;
    for (const Damage& damage : damages)
        EXPECT_EQ(names_in(carried("PANEL", "BAD", damage.applied_to(panel)) + next), "NEXT") << damage.what;
}

} // namespace
} // namespace wyn::test
