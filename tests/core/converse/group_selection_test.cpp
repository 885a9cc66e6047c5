/*
 * Checks how the cursor and the choice move in groups of fields: radio buttons that share one
 * choice, plain groups that are only tabbed through, and a group that draws a bar behind its row.
 * Many checks run as steps between the keys, while the converse is still going on, because the
 * final state would not show the moves in between. The choice is compared both as the program's
 * value and as the state of the controls themselves.
 */
#include "tests/support/library_test.h"
#include "wyn/records/value_tables.h"

namespace wyn::test {
namespace {

class GroupSelection : public LibraryTest {
protected:
    // The builder is handed back so that a test can change the group further. NOTE lies outside
    // the group and gives Tab somewhere to go.
    GroupBuilder& carriers() {
        panel().radio_button("AIR", "Air", "a");
        panel().radio_button("RAIL", "Rail", "r").with(field_def::mnemonic, 'R');
        panel().radio_button("SEA", "Sea", "s");
        panel().entry("NOTE");
        return panel().group({"AIR", "RAIL", "SEA"}).one_choice();
    }

    // Asks the controls and not the field area. The names are joined, so two buttons checked at
    // once would give a text like AIRSEA and fail the comparison.
    std::string checked() {
        std::string names;
        for (const char* name : {"AIR", "RAIL", "SEA"})
            if (SendMessageA(control(name), BM_GETCHECK, 0, 0) == BST_CHECKED) names += name;
        return names;
    }
};

TEST_F(GroupSelection, ArrowsMoveTheChoiceRoundTheGroupAndTabLeavesIt) {
    carriers().with(group_def::tab_within, TabWithin::no);
    panel().field("RAIL").with(field_def::output, Protection::greyed);
    // From AIR the arrow passes over the greyed RAIL to SEA, and the next one wraps round to AIR.
    user().presses(down_arrow).does([&] { EXPECT_EQ(checked(), "SEA"); });
    user().presses(down_arrow).does([&] { EXPECT_EQ(checked(), "AIR"); });
    user().presses(tab).types("x").presses(enter);
    EXPECT_EQ(converse(), key::enter);
    // AIR stands for the whole group's value, which is the letter of the chosen button: a, r or s.
    EXPECT_EQ(value_of("AIR"), "a");
    EXPECT_EQ(value_of("NOTE"), "x         ");
}

TEST_F(GroupSelection, TheCursorEntersAtTheProgramsChoice) {
    carriers();
    // Sets the choice before the window is shown, so the cursor must start on SEA and not on the
    // first button.
    set_value("AIR", "s");
    user().presses(enter);
    converse();
    EXPECT_EQ(data()[converse_data::last_fld_id], id_of("SEA"));
    EXPECT_EQ(checked(), "SEA");
    // A choice that the program made itself does not count as a change by the user.
    EXPECT_NE(data()[converse_data::chg_sw], YesNo::yes);
}

// Its list need not follow the order in which the panel holds the buttons.
TEST_F(GroupSelection, TheProgramsChoiceIsFoundWhereverItLiesInThePanel) {
    panel().radio_button("AIR", "Air", "a");
    panel().radio_button("RAIL", "Rail", "r");
    panel().radio_button("SEA", "Sea", "s");
    panel().group({"SEA", "AIR", "RAIL"}).one_choice();
    set_value("AIR", "r");
    user().presses(enter);
    converse();
    EXPECT_EQ(data()[converse_data::last_fld_id], id_of("RAIL"));
    EXPECT_EQ(checked(), "RAIL");
}

TEST_F(GroupSelection, AClickChoosesAndTellsAProgramThatAsked) {
    carriers();
    panel().field("SEA").with(field_def::prog_ctrl, ProgramControl::if_selected);
    user().clicks(on("SEA"));
    // No Enter is queued: choosing the button is enough to return, with the new value already
    // stored.
    EXPECT_EQ(converse(), key::select);
    EXPECT_EQ(checked(), "SEA");
    EXPECT_EQ(value_of("AIR"), "s");
    EXPECT_EQ(data()[converse_data::next_fld_id], id_of("SEA"));
    EXPECT_EQ(data()[converse_data::chg_sw], YesNo::yes);
}

TEST_F(GroupSelection, ASingleChoiceChangesOnlyWhenSelected) {
    carriers().with(group_def::select_type, SelectType::single);
    set_value("AIR", "a");
    // The arrow wraps from AIR to SEA but moves just the cursor. The space then makes the choice,
    // and the mnemonic r moves and chooses in one step.
    user().presses(up_arrow).does([&] { EXPECT_EQ(checked(), "AIR"); });
    user().types(" ").does([&] { EXPECT_EQ(checked(), "SEA"); });
    user().types("r").presses(enter);
    converse();
    EXPECT_EQ(checked(), "RAIL");
    EXPECT_EQ(value_of("AIR"), "r");
}

TEST_F(GroupSelection, TabVisitsEachMemberOfAPlainGroupAndThenTheNextField) {
    for (const char* name : {"A", "B", "C", "D"}) panel().entry(name).length(2);
    panel().group({"A", "B"});
    // The first Tab stays in the group and goes from A to B, the second leaves it for C.
    user().types("1").presses(tab).types("2").presses(tab).types("3").presses(enter);
    converse();
    EXPECT_EQ(value_of("A") + value_of("B") + value_of("C"), "1 2 3 ");
}

// The members follow their list in the tab order, not the order in which the panel holds them.
TEST_F(GroupSelection, BacktabLeavesAGroupFromTheFirstMemberOfItsList) {
    for (const char* name : {"BEFORE", "A", "B"}) panel().entry(name).length(2);
    panel().group({"B", "A"}).with(group_def::tab_within, TabWithin::no);
    // Tab enters the group at B, the first of its list, and the arrow goes on to A. Since Tab does
    // not move within the group, Shift+Tab goes past B to BEFORE, where the x lands.
    user().presses(tab).presses(down_arrow).presses(shift + tab).types("x").presses(enter);
    converse();
    EXPECT_EQ(value_of("BEFORE") + value_of("A") + value_of("B"), "x     ");
}

// The wrap is the panel's to report, even when it lands in the group again.
TEST_F(GroupSelection, ATabThatWrapsRoundThePanelIsReported) {
    panel().with(panel_def::curs_wrap, CursorWrap::wrap_and_report);
    for (const char* name : {"A", "B"}) panel().entry(name).length(2);
    panel().group({"A", "B"});
    // The Tab from A to B is not reported. The one from B back to A passes the end of the panel
    // and is.
    user().types("1").presses(tab).types("2").presses(tab);
    EXPECT_EQ(converse(), key::ctrl_field);
    EXPECT_EQ(data()[converse_data::ctrl_field_key], key::tab);
    EXPECT_EQ(data()[converse_data::next_fld_id], id_of("A"));
    EXPECT_EQ(value_of("A") + value_of("B"), "1 2 ");
}

// When the cursor leaves, the row between the members is as it was before, whatever colour the members have.
TEST_F(GroupSelection, TheRowWithTheCursorIsBackedByABar) {
    for (const auto& [name, col] : {std::pair{"LEFT", 2}, {"RIGHT", 20}})
        panel()
            .custom(name)
            .at(2, col)
            .size(5, 1)
            .with(field_def::bor_type, Border::none)
            .with(field_def::colr, colr::white_on_grey);
    panel().entry("AFTER");
    panel().group({"LEFT", "RIGHT"}).at(2, 2).size(23, 1).with(group_def::select_type, SelectType::colour_contiguous);
    // The point lies in column 12 of row 2, at half its height, with cells of 8 by 16 pixels. LEFT
    // ends at column 6 and RIGHT starts at 20, so neither covers it.
    const auto between = [&] { return pixel_at(window_handle(), 12 * 8, 2 * 16 + 8); };
    // Two tabs are needed to leave: LEFT to RIGHT, still in the group, then RIGHT to AFTER.
    user().does([&] { EXPECT_EQ(between(), GetSysColor(COLOR_HIGHLIGHT)); }).presses(tab, 2);
    // The point at 400, 300 is outside the group and serves as the plain background to compare
    // with.
    user().does([&] { EXPECT_EQ(between(), pixel_at(window_handle(), 400, 300)); }).presses(enter);
    converse();
}

} // namespace
} // namespace wyn::test
