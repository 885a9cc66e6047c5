#include "core/panels/current.h"
#include "core/panels/panel_definition.h"
#include "core/program_layout/program_layout.h"
#include "tests/support/library_test.h"

namespace wyn::test {
namespace {

class ProgramLayout : public LibraryTest {
protected:
    void SetUp() override { open_hidden_window(); }

    // "offset/number" of each base field in reading order, then the panel's "length/count".
    static std::string places() {
        std::string text;
        for (const Field& field : current.panel.fields())
            if (!field.is_occurrence())
                text +=
                    std::to_string(field[field_def::prog_off]) + '/' + std::to_string(field[field_def::prog_num]) + ' ';
        return text + "= " + std::to_string(panel_program_length()) + '/' + std::to_string(panel_program_count());
    }
    static std::string lay_out(PanelBuilder& panel) {
        EXPECT_EQ(panel.define(), rc::ok);
        EXPECT_EQ(call_named(Function::layout_program_data, panel.name()), rc::ok);
        return places();
    }
};

TEST_F(ProgramLayout, FieldsOfOneNameShareAPlaceUntilTheSetEnds) {
    panel().entry("CUSTNO").picture("ZZ,ZZ9");
    panel().entry("").length(2);
    PanelBuilder second{"SECOND"};
    second.entry("").length(3);
    second.entry("CUSTNO").picture("ZZ,ZZ9");
    second.entry("CITY").length(10);

    EXPECT_EQ(lay_out(panel()), "0/1 5/2 = 7/2");
    EXPECT_EQ(lay_out(second), "7/3 0/1 10/4 = 13/2");
    call_named(Function::layout_program_data, Name{});
    call_named(Function::layout_program_data, "SECOND");
    EXPECT_EQ(places(), "0/1 3/2 8/3 = 18/3");
}

TEST_F(ProgramLayout, OnlyASelectionGroupSharesOneValue) {
    for (const char* name : {"A", "B", "C", "D", "E"}) panel().entry(name).length(1);
    panel().group({"A", "C"}).with(group_def::select_type, SelectType::automatic);
    panel().group({"B", "D"});
    EXPECT_EQ(lay_out(panel()), "0/1 1/3 0/2 2/4 3/5 = 4/5");
}

TEST_F(ProgramLayout, AFixedPlaceIsKeptAndFollowed) {
    for (const char* name : {"A", "B", "C"}) panel().entry(name).length(4);
    panel().define();
    const Field fixed = current.panel.field(2);
    fixed.set(field_def::own_prog_off, true);
    fixed.set(field_def::own_prog_num, true);
    fixed.set(field_def::prog_off, 200);
    fixed.set(field_def::prog_num, 9);
    call_named(Function::layout_program_data, "MAIN");
    EXPECT_EQ(places(), "0/1 200/9 204/10 = 208/10");
}

TEST_F(ProgramLayout, ARepeatGroupReservesItsHiddenRowsOnce) {
    const auto add_table = [](PanelBuilder& panel) {
        panel.entry("CODE").at(1, 1).length(4);
        panel.entry("TEXT").at(1, 10).length(8);
        panel.repeat({"CODE", "TEXT"}, 10, 4);
    };
    add_table(panel());
    panel().entry("TOTAL").at(20, 1).length(3);
    EXPECT_EQ(lay_out(panel()), "0/1 4/2 120/21 = 123/21");

    PanelBuilder second{"SECOND"};
    second.with(panel_def::program_info_in_field_data);
    add_table(second);
    second.entry("THIRD").at(20, 1).length(8).with(field_def::user_data, "TEXT (3)");
    EXPECT_EQ(lay_out(second), "0/1 4/2 28/2 = 0/0");
    EXPECT_EQ(current.panel.repeats().front()[repeat_def::prog_len], 12);
}

// A group with HOR-OCC 0, as a stored panel may have it, has one column, and its hidden rows still need room.
TEST_F(ProgramLayout, ARepeatGroupWithoutAColumnCountSavesRoomForOneColumn) {
    panel().entry("CODE").at(1, 1).length(4);
    panel().entry("TEXT").at(1, 10).length(8);
    panel().repeat({"CODE", "TEXT"}, 10, 4);
    panel().entry("TOTAL").at(20, 1).length(3);
    ASSERT_EQ(panel().define(), rc::ok);
    current.panel.repeats().front().set(repeat_def::hor_occ, 0);
    call_named(Function::layout_program_data, "MAIN");
    EXPECT_EQ(places(), "0/1 4/2 120/21 = 123/21");
}

// A member that holds no data takes no place, nor does its name: a field of that name on a later panel of the set
// must not land on the bytes of the field that follows it.
TEST_F(ProgramLayout, AMemberWithoutDataLeavesItsNameFree) {
    panel().entry("A").length(2);
    panel().add_field(ControlKind::push_button, "FLAG");
    panel().group({"A", "FLAG"});
    panel().entry("B").length(3);
    ASSERT_EQ(panel().define(), rc::ok);
    current.panel.field(2).set(field_def::prog_len, 0);
    call_named(Function::layout_program_data, "MAIN");
    EXPECT_EQ(current.panel.field(3)[field_def::prog_off], 2);

    PanelBuilder second{"SECOND"};
    second.entry("FLAG").length(1);
    EXPECT_EQ(lay_out(second), "5/2 = 1/0");
}

// The row length of a repeat group goes to the names laid out in it, and to no name before it, even where one of
// its columns has no name of its own.
TEST_F(ProgramLayout, OnlyTheNamesOfARepeatGroupTakeItsRowLength) {
    panel().entry("X").at(1, 1).length(1);
    panel().entry("A").at(3, 1).length(2);
    panel().entry("").at(3, 10).length(3);
    panel().repeat({"A", ""}, 10, 4);
    EXPECT_EQ(lay_out(panel()), "0/1 1/2 3/3 = 51/21");

    PanelBuilder second{"SECOND"};
    second.with(panel_def::program_info_in_field_data);
    second.entry("Y").length(1).with(field_def::user_data, "X (3)");
    second.entry("Z").length(2).with(field_def::user_data, "A (3)");
    EXPECT_EQ(lay_out(second), "0/1 11/2 = 0/0");
}

// However many groups come before it, the members of a selection group share one value.
TEST_F(ProgramLayout, EveryGroupOfAPanelIsLaidOutOnce) {
    for (int group = 0; group < 100; ++group) {
        const std::string name = "G" + std::to_string(group);
        panel().entry(name).at(1 + group / 10, 1 + group % 10 * 5).length(1);
        panel().group({name});
    }
    panel().entry("R1").at(12, 1).length(1);
    panel().entry("R2").at(12, 6).length(1);
    panel().group({"R1", "R2"}).with(group_def::select_type, SelectType::automatic);
    ASSERT_EQ(panel().define(), rc::ok);
    call_named(Function::layout_program_data, "MAIN");
    EXPECT_EQ(current.panel.field(101)[field_def::prog_off], 100);
    EXPECT_EQ(current.panel.field(102)[field_def::prog_off], 100);
    EXPECT_EQ(panel_program_length(), 101);
}

// A member that is laid out by itself keeps a place of its own and takes no number, even in a group whose members
// share one value.
TEST_F(ProgramLayout, AGroupsOwnScrollBarIsLaidOutByItself) {
    panel().entry("R1").length(1);
    panel().scroll_bar("BAR").length(3).with(field_def::v2_group_scroll_bar);
    panel().entry("R2").length(1);
    panel().group({"R1", "BAR", "R2"}).with(group_def::select_type, SelectType::automatic);
    EXPECT_EQ(lay_out(panel()), "0/1 1/0 0/2 = 4/2");
}

TEST_F(ProgramLayout, OccurrencesSideBySideTakeRoomInEveryRow) {
    panel().entry("CODE").at(1, 1).length(4);
    panel().entry("TEXT").at(1, 10).length(8);
    panel().repeat({"CODE", "TEXT"}, 10, 4).with(repeat_def::hor_occ, 2);
    panel().entry("TOTAL").at(20, 1).length(3);
    EXPECT_EQ(lay_out(panel()), "0/1 4/2 240/41 = 243/41");
}

TEST_F(ProgramLayout, WithoutPoolsNothingIsSharedAndOffsetsMayBeLong) {
    panel().entry("A").length(4);
    panel().entry("A").length(4);
    panel().define();
    EXPECT_TRUE(layout_program_offsets(40000));
    EXPECT_EQ(current.panel.fields().back()[field_def::prog_off_l], 40004);
    EXPECT_FALSE(layout_program_offsets(-4));
}

} // namespace
} // namespace wyn::test
