/*
 * Checks two pieces of logic that need no window: turning key codes into text and back, and
 * turning the lines typed for a menu into a stored menu definition and back. The menu tests share
 * one fixture. They add lines to a blank line buffer, save it into a menu record, and then look at
 * the option records or load the record into fresh lines to compare.
 */
#include "core/menus/menu_record.h"
#include "core/text/text.h"
#include "editor/keys/key_names.h"
#include "editor/menus/menu_lines.h"
#include "wyn/records/menu_def.h"

#include <gtest/gtest.h>

namespace wyn::editor {
namespace {

TEST(KeyNames, EveryRunOfCodesEndsOnItsOwnName) {
    // Codes such as 282, 330, 500 and -315 have no name, so their text is the number alone and
    // still has to read back.
    const std::pair<KeyCode, std::string_view> texts[]{
        {8, "8 BSP"},     {16, "16 ^P"},    {32, "32 SPA"},   {65, "65 A"},     {281, "281 ~P"}, {282, "282"},
        {294, "294 ~L"},  {306, "306 ~M"},  {324, "324 F10"}, {330, "330"},     {336, "336 DN"}, {339, "339 DEL"},
        {349, "349 +FA"}, {359, "359 ^FA"}, {375, "375 ^HO"}, {388, "388 ^PU"}, {500, "500"},    {-315, "-315"}};
    for (const auto& [code, text] : texts) {
        EXPECT_EQ(key_code_to_text(code), text);
        EXPECT_EQ(key_text_to_code(text), code);
    }
    // Only the number in front counts when text is read, whatever name follows it.
    EXPECT_EQ(key_text_to_code("315 F1"), 315);
    EXPECT_EQ(key_code_mnemonic(315), "F1 ");
    // A mnemonic fills three characters, so a printable code appears here as its padded number,
    // not as the "A" of the full text.
    EXPECT_EQ(key_code_mnemonic(65), "065");
}

class MenuLines : public testing::Test {
protected:
    // Pads the text to its full width so that `rest` starts in the next column: three characters
    // of id, three of accelerator key, one mark, then the name.
    void add(std::string_view text, std::string_view rest = "") {
        copy_padded(menu_line_at(lines_, count_++).part(Part::fixed),
                    padded(text, menu_line::text.length).append(rest));
    }
    // The views point into `menu_`, so setting a value through one changes what `shown_again`
    // loads.
    std::vector<RecordView> saved() {
        save_menu_lines(lines_, menu_);
        return menu_options(menu_def_view(menu_.address()));
    }
    std::vector<uint8_t> shown_again() const {
        std::vector<uint8_t> lines(menu_data_length, ' ');
        load_menu_lines(lines, menu_);
        return lines;
    }

    std::vector<uint8_t> lines_ = std::vector<uint8_t>(menu_data_length, ' ');
    size_t count_ = 0;
    RecordBuffer menu_{menu_def::layout};
};

TEST_F(MenuLines, LevelMarksMakeTheTree) {
    add("~File", "001");
    add("==~Open", "021015xOPENING"); // one level too deep
    add("");
    add("=-", "       RULE");
    add("~Help", "002"); // behind an option without an id
    const auto options = saved();

    ASSERT_EQ(options.size(), 4u);
    // Owner id and type. The two marks before ~Open count as one level, as its owner is option 1,
    // and the empty line makes no option.
    const std::pair<int, char> expected[]{{0, 's'}, {1, 'o'}, {1, 'l'}, {0, 0}};
    for (size_t at = 0; at < options.size(); ++at) {
        EXPECT_EQ(options[at][menu_option::ownr_id], expected[at].first) << at;
        EXPECT_EQ(static_cast<char>(options[at][menu_option::type]), expected[at].second) << at;
    }
    EXPECT_EQ(options[1][menu_option::state], MenuOptionState::no_validation);
    EXPECT_EQ(options[1][menu_option::acc_key], 15);
    EXPECT_EQ(options[1][menu_option::name], "OPENING ");
    EXPECT_EQ(options[1][menu_option::text], "~Open");
    // A separator has its name in spaces like every other option, though it has no text.
    EXPECT_EQ(options[2][menu_option::name], "RULE    ");
    EXPECT_EQ(options[3][menu_option::name], std::string(8, ' '));
}

TEST_F(MenuLines, TheNamesAreAsWideAsTheLongestOnAnyLine) {
    // The second line has no text and so makes no option, yet its eleven-character name still sets
    // the width.
    add("~File", "001    FILE");
    add("", "       ELEVENCHARS");
    ASSERT_EQ(saved().size(), 1u);
    EXPECT_EQ(menu_[menu_def::name_len], 12);
    EXPECT_EQ(menu_[menu_def::text_len], 5);
}

TEST_F(MenuLines, AnOptionListedAfterItsSubmenuEndedIsShownUnderItsOwner) {
    add("~Edit", "001");
    add("=~Find", "002");
    add("==~Again", "003");
    add("~View", "004");
    add("~Last", "005");
    // Owner 3 stands at two marks, so its new child is shown with three, still on the fifth line.
    saved()[4].set(menu_option::ownr_id, 3); // as a program may add it to the Find submenu
    std::vector<uint8_t> lines = shown_again();
    EXPECT_EQ(menu_line_at(lines, 4)[menu_line::text], padded("===~Last", menu_line::text.length));
}

TEST_F(MenuLines, LevelsStopAtTheTenth) {
    for (int level = 0; level < 12; ++level) add(std::string(level, '=') + "Deep", std::to_string(100 + level));
    add(std::string(40, '='), "200");
    const auto options = saved();
    // Ids run from 100 at level 0, so 108 owns the tenth level. Forty marks end up beside that
    // level, not below it.
    EXPECT_EQ(options[9][menu_option::ownr_id], 108);
    EXPECT_EQ(options[12][menu_option::ownr_id], 108);
}

TEST_F(MenuLines, TheLargestMenuComesBackAsItWasTyped) {
    add(std::string(40, 'T'), "001");
    while (count_ < menu_line::count) add("=Option", std::to_string(100 + count_) + "315x" + std::string(30, 'N'));
    EXPECT_EQ(saved().size(), menu_line::count);
    EXPECT_TRUE(shown_again() == lines_);
}

} // namespace
} // namespace wyn::editor
