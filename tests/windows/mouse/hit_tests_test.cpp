/*
 * Asks the hit tests which field, static, group or repeat group covers a cell of an opened panel,
 * mostly at cells on either side of an edge.
 */
#include "tests/support/library_test.h"
#include "windows/mouse/hit_tests.h"

namespace wyn::test {
namespace {

using HitTests = LibraryTest;

TEST_F(HitTests, FindTheFirstFieldOrOnRequestTheLast) {
    panel().with(panel_def::overlaid_icons);
    panel().custom("UNDER").at(2, 2).size(10, 2);
    panel().custom("OVER").at(3, 8).size(10, 1);
    panel().combo_box("COMBO", {"a"}).at(6, 2);
    open();
    EXPECT_EQ(field_at_cell(3, 7, HitBy::cursor), id_of("UNDER"));
    // UNDER covers columns 2 to 11 and OVER starts at 8, so both hold this cell; with
    // overlaid_icons the later field wins.
    EXPECT_EQ(field_at_cell(3, 8, HitBy::cursor), id_of("OVER"));
    EXPECT_EQ(field_at_cell(2, 12, HitBy::cursor), 0);
    EXPECT_EQ(field_at_cell(6, 2, HitBy::cursor), id_of("COMBO"));
    EXPECT_EQ(field_at_cell(7, 2, HitBy::cursor), 0) << "the closed list takes no room";
}

TEST_F(HitTests, FindStaticsGroupsAndRepeatGroups) {
    panel().label("Title").at(1, 4).size(5, 1);
    panel().custom("ROW").at(10, 2).size(6, 1);
    panel().repeat({"ROW"}, 5, 3);
    panel().group().at(3, 3).size(10, 3).with(group_def::select_type, SelectType::no_member);
    panel().group().at(4, 8).size(10, 3).frame("");
    open();
    EXPECT_EQ(static_at_cell(1, 8).value_or(PanelCell{}).col, 4);
    EXPECT_FALSE(static_at_cell(1, 9));
    // The second group starts at 4, 8, so its frame reaches 3, 7, a cell the first group covers as
    // well.
    EXPECT_EQ(group_at_cell(3, 7, GroupKind::any), 2) << "a frame lies one cell outside its group";
    EXPECT_EQ(group_at_cell(3, 7, GroupKind::plain), 1);
    EXPECT_EQ(group_at_cell(3, 6, GroupKind::selection), 0);
    // The three rows shown are 10 to 12, so row 13 is outside although the group has five
    // occurrences.
    EXPECT_EQ(repeat_at_cell(12, 7), 1);
    EXPECT_EQ(repeat_at_cell(13, 7), 0);
}

} // namespace
} // namespace wyn::test
