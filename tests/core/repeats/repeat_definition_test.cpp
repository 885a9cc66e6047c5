#include "core/panels/current.h"
#include "core/panels/image_check.h"
#include "core/panels/panel_definition.h"
#include "core/repeats/repeat_groups.h"
#include "fields/records/program_data.h"
#include "tests/core/repeats/table_test.h"

namespace wyn::test {
namespace {

class RepeatDefinition : public TableTest {
protected:
    RepeatDefinition() { window_record().set(window_def::hide_sw, ShowState::no_window); }

    Field occurrence(std::string_view name, int number) {
        return repeat_field_at(current.panel.repeat(1), id_of(name), number);
    }

    // As "ITEM1 QTY1 ...".
    static std::string tab_order() {
        std::string names;
        for (const int id : current.panel.tab_order().ids()) {
            const Field field = current.panel.field(id);
            names += std::string{trimmed(field[field_def::name])} +
                     std::to_string(std::max<int>(field[field_def::occurrence], 1)) + ' ';
        }
        return names;
    }
};

TEST_F(RepeatDefinition, MakesTheRowsThatFitAndRoomForAllOfThem) {
    panel().entry("BEFORE").at(0, 2).length(10);
    table(100, 4).with(repeat_def::vert_gap, 1).with(repeat_def::gap_in_cells);
    panel().entry("AFTER").at(20, 2).length(1);
    open();

    EXPECT_EQ(definition()[repeat_def::vert_vis], 3);
    EXPECT_EQ(definition()[repeat_def::prog_len], row_length);
    EXPECT_EQ(occurrence("QTY", 3)[field_def::row], 8);
    EXPECT_EQ(field_program_offset(occurrence("QTY", 3)), 10 + 6 + 2 * row_length);
    EXPECT_EQ(tab_order(), "BEFORE1 ITEM1 QTY1 ITEM2 QTY2 ITEM3 QTY3 AFTER1 ");
    EXPECT_GE(panel_program_length(), 10 + 100 * row_length);
}

TEST_F(RepeatDefinition, PutsOccurrencesSideBySide) {
    table(50, 2).with(repeat_def::hor_occ, 2).with(repeat_def::hor_gap, 3);
    open();

    EXPECT_EQ(occurrence("ITEM", 4)[field_def::row], 4);
    EXPECT_EQ(occurrence("ITEM", 4)[field_def::col], 2 + 15 + 3);
    EXPECT_EQ(tab_order(), "ITEM1 QTY1 ITEM2 QTY2 ITEM3 QTY3 ITEM4 QTY4 ");
    EXPECT_EQ(panel_program_length(), 100 * row_length);
    EXPECT_EQ(panel_program_count(), 200);
}

TEST_F(RepeatDefinition, AGroupTooLowForOneRowStillHasAWholeRow) {
    table(50, 0).with(repeat_def::hor_occ, 3);
    open();

    EXPECT_EQ(definition()[repeat_def::vert_vis], 1);
    EXPECT_TRUE(occurrence("QTY", 3));
    EXPECT_FALSE(occurrence("QTY", 4));
}

// Rows one cell high cannot overlap by a cell without standing on one another.
TEST_F(RepeatDefinition, RowsOfOneCellDoNotOverlap) {
    panel().entry("CODE").at(2, 2).picture("X(4)").size(6, 1);
    panel().repeat({"CODE"}, 5, 5).with(repeat_def::vert_gap, -1);
    open();

    EXPECT_EQ(definition()[repeat_def::vert_vis], 5);
    EXPECT_EQ(occurrence("CODE", 2)[field_def::row], 3);
    EXPECT_EQ(occurrence("CODE", 5)[field_def::row], 6);
}

TEST_F(RepeatDefinition, AFirstColumnThatIsNoTabStopStillLeadsTheRestOfTheGroup) {
    panel().entry("BEFORE").at(0, 2).length(4);
    table(3, 2);
    panel().field("ITEM").with(field_def::no_tab_stop);
    panel().entry("AFTER").at(20, 2).length(1);
    open();

    EXPECT_EQ(tab_order(), "BEFORE1 ITEM1 QTY1 ITEM2 QTY2 AFTER1 ");
}

// What the program must make room for is reckoned from the columns that have data.
TEST_F(RepeatDefinition, AColumnWithoutDataDoesNotShrinkTheRoomForTheRows) {
    panel().button("Go", key::enter).at(2, 2).size(8, 2);
    panel().entry("QTY").at(2, 12).picture("999").size(5, 2).offset(10);
    open();
    current.panel.field(id_of("Go")).set(field_def::prog_num, 0);

    RecordBuffer record{repeat_def::layout};
    record.assign(repeat_def::base_ids, words({id_of("Go"), id_of("QTY")}));
    record.set(repeat_def::fld_cnt, 2);
    record.set(repeat_def::vert_occ, 5);
    record.set(repeat_def::row, 2);
    record.set(repeat_def::col, 2);
    record.set(repeat_def::width, 150);
    record.set(repeat_def::height, 100);
    call(Function::set_repeat_def, record);

    EXPECT_EQ(definition()[repeat_def::vert_vis], 5);
    EXPECT_EQ(panel_program_length(), 10 + 5 * 3);
    EXPECT_EQ(panel_program_count(), 2 + 5 * 2 - 1);
}

TEST_F(RepeatDefinition, RowsBeyondSixteenBitsKeepTheirOffsets) {
    panel().entry("WIDE").at(1, 1).length(400).offset(32000);
    panel().repeat({"WIDE"}, 5, 5);
    open();
    for (int row = 1; row <= 5; ++row)
        EXPECT_EQ(field_program_offset(occurrence("WIDE", row)), 32000 + (row - 1) * 400);
}

TEST_F(RepeatDefinition, IdsAreHandedOutAndWalkedInOrder) {
    open();
    RecordBuffer record{repeat_def::layout};
    for (const int id : {1, 2, 150, 0}) {
        record.set(repeat_def::id, id);
        call(Function::set_repeat_def, record);
    }
    std::vector<int> ids;
    for (record.set(record_head::ret_code, -1); call(Function::get_next_repeat_def, record) == rc::ok;)
        ids.push_back(record[repeat_def::id]);
    EXPECT_EQ(ids, (std::vector{1, 2, 150, 3}));
    EXPECT_EQ(record[repeat_def::vert_occ], 1);

    record.set(repeat_def::id, 4);
    EXPECT_EQ(call(Function::get_repeat_def, record), rc::not_found);
}

TEST_F(RepeatDefinition, DeletingLeavesTheBaseFieldsAsOrdinaryOnes) {
    add_scroll_bar(table(10, 3));
    open();
    call(Function::delete_repeat, definition());

    EXPECT_TRUE(current.panel.repeats().empty());
    EXPECT_EQ(tab_order(), "ITEM1 QTY1 ");
    for (const Field& field : current.panel.fields()) EXPECT_EQ(field[field_def::repeat_id], 0);
    EXPECT_TRUE(is_sound_panel_image(current.panel.image()));
}

TEST_F(RepeatDefinition, ARecordThatClaimsTooMuchLeavesASoundPanel) {
    panel().entry("ONLY").length(4);
    open();
    const std::string tails[] = {words({-1, 500}) + "short", words({9, 9, 4, 4}) + "one."};
    for (const std::string& tail : tails) {
        RecordBuffer record{repeat_def::layout};
        record.assign(repeat_def::base_ids, words({id_of("ONLY"), 77}));
        record.resize(Part::variable, 4 + tail.size());
        copy_padded(repeat_def::source(record).part(Part::fixed), tail);
        record.set(repeat_def::fld_cnt, 60);
        call(Function::set_repeat_def, record);
        EXPECT_TRUE(is_sound_panel_image(current.panel.image()));
    }
}

} // namespace
} // namespace wyn::test
