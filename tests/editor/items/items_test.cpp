/*
 * Plays a user at work in the panel editor, with clicks, drags, keys, tools and menu choices, and
 * checks which fields, statics, groups and repeat groups the edited panel then holds. A test
 * describes a panel, or none where it starts a new one, scripts the user's steps, and calls edit()
 * or edit_new_panel(), after which the result can be read. Checks of a state on the way go into
 * does(), in their place among the steps. Cells are given as row and column, while drags that size
 * something need pixels: a cell is 8 wide and 16 high by default, and stored widths and heights
 * count tenths of a cell.
 */
#include "core/groups/groups.h"
#include "core/repeats/repeat_groups.h"
#include "core/repeats/stored_values.h"
#include "editor/items/current_item.h"
#include "editor/items/definitions.h"
#include "editor/windows/editor_windows.h"
#include "tests/support/editor_test.h"

namespace wyn::test {
namespace {

namespace menu_id = editor::menu_id;
namespace tool_key = editor::tool_key;
using editor::session;
using Cell = std::pair<int, int>;

// The helpers look names up in the edited panel at each call, so a Field taken before a step
// should not be relied on after it; call them again instead. The two sample layouts leave free
// space inside their frames, which the tests click to pick the frame and not a member.
class Items : public EditorTest {
protected:
    static Field field(std::string_view name) { return field_named(edited_panel(), name); }
    static Cell cell_of(std::string_view name) { return {field(name)[field_def::row], field(name)[field_def::col]}; }

    // In pixels of the edit window.
    static Place at(int x, int y) {
        // The window's place on the screen is asked for when the step is played, not when it is
        // scripted, as the editor's window need not exist before then.
        return [=] { return on_screen(editor_window(editor::panel_edit_window), {x, y}); };
    }

    // The frame covers rows 2 to 6 and columns 3 to 16, the buttons columns 4 to 11 of rows 3 and
    // 5. A click at row 4, column 14 therefore picks the group, and one at row 3, column 5 picks
    // YES.
    void two_choices() {
        panel().radio_button("YES", "Yes", "y").at(3, 4).size(8);
        panel().radio_button("NO", "No", "n").at(5, 4).size(8);
        panel().group({"YES", "NO"}).frame("Sure").one_choice().at(2, 3).size(14, 5);
    }

    // Two members shown in three rows make six fields in the edited panel. The frame reaches from
    // column 3 to 22 and TEXT ends in column 14, so a click at row 3, column 19 picks the repeat
    // group itself.
    RepeatBuilder& three_rows() {
        panel().custom("CODE").at(2, 3).size(4).length(2);
        panel().custom("TEXT").at(2, 9).size(6).length(3);
        return panel().repeat({"CODE", "TEXT"}, 3, 3).at(2, 3).size(20, 3);
    }

    // The same group with `source` stored as where its rows come from: values, or a file's name.
    void three_rows_from(const std::string& source) {
        RecordBuffer& repeat = three_rows().record();
        // These are the ids of CODE and TEXT, which holds only while they are the first two fields
        // of the panel; add others after this call.
        repeat.assign(repeat_def::base_ids, words({1, 2}));
        // The two ids take 4 bytes and the source follows them. The room has to be made before the
        // copy below, which writes into the record in place.
        repeat.resize(Part::variable, 4 + source.size());
        copy_bytes(repeat_def::source(repeat).part(Part::fixed), as_bytes(source));
    }
};

TEST_F(Items, EachToolAddsItsKindOfFieldWhereTheUserClicks) {
    const std::tuple<KeyCode, char, int> tools[] = {
        {tool_key::add_custom, 0, 50},         {tool_key::add_entry, 'e', 50},
        {tool_key::add_push_button, 'p', 40},  {tool_key::add_radio_button, 'r', 70},
        {tool_key::add_check_box, 'c', 100},   {tool_key::add_combo_box, 'o', 100},
        {tool_key::add_list_box, 'l', 100},    {tool_key::add_image, 'i', 30},
        {tool_key::add_vertical_bar, 'v', 20}, {tool_key::add_horizontal_bar, 'h', 100},
        {tool_key::add_subpanel, 'w', 80}};
    // Three to a line, 12 columns and 2 rows apart: index 4 gives row 1 + 1 * 2 = 3 and column 1 +
    // 1 * 12 = 13. As the widest new field takes 10 columns, neighbours in a line do not overlap.
    const auto cell = [](int index) { return Cell{1 + index / 3 * 2, 1 + index % 3 * 12}; };
    for (int index = 0; const auto& [tool, kind, width] : tools) {
        clicks_tool(tool).clicks(in_editor(cell(index).first, cell(index).second));
        ++index;
    }
    // Neither this click nor the tool given up with Escape on the next line may add a field; the
    // count of fields below would show it.
    clicks_tool(tool_key::add_entry).clicks(in_editor(1, 1)); // one begins there already
    clicks_tool(tool_key::add_entry).presses(escape);
    clicks_tool(tool_key::add_static).clicks(in_editor(10, 2));
    edit_new_panel();

    ASSERT_EQ(edited_panel().fields().size(), std::size(tools));
    for (int index = 0; const auto& [tool, kind, width] : tools) {
        const Field added = edited_panel().field(index + 1);
        EXPECT_EQ(static_cast<char>(added[field_def::ctrl_type]), kind);
        EXPECT_EQ(added[field_def::width], width);
        // The index moves on inside this last check, so the checks above it still use the number
        // of the tool at hand.
        EXPECT_EQ((Cell{added[field_def::row], added[field_def::col]}), cell(index++));
    }
    ASSERT_EQ(edited_panel().statics().size(), 1u);
    EXPECT_EQ(edited_panel().statics()[0][static_def::text], "Text");
    EXPECT_EQ(session.current_item, editor::item::static_text);
}

// The main window has a cursor of its own, which must not become that of the edited panel.
TEST_F(Items, TheMenuAddsOneItemAfterAnotherWhereTheUserClicked) {
    user().clicks(in_editor(8, 3));
    chooses(menu_id::add_static);
    // No click comes between the two choices, so both items must land in the cell clicked at
    // first. A field and a static may begin in the same cell.
    chooses(menu_id::add_entry);
    edit_new_panel();
    ASSERT_EQ(edited_panel().fields().size(), 1u);
    const Field added = edited_panel().fields()[0];
    EXPECT_EQ((Cell{added[field_def::row], added[field_def::col]}), (Cell{8, 3}));
    ASSERT_EQ(edited_panel().statics().size(), 1u);
    EXPECT_EQ(edited_panel().statics()[0][static_def::row], 8);
}

// The label lies on the image and the image on the panel, so the clicks in column 23 tell the
// layers apart: row 3 meets the label, which covers columns 22 to 26 of that row only, and row 5
// meets the image below it.
TEST_F(Items, AClickSelectsWhatLiesOnTop) {
    two_choices();
    panel().with(panel_def::overlaid_icons).add_field(ControlKind::image, "BACK").at(1, 20).size(12, 6).display_only();
    panel().label("On it").at(3, 22).size(5, 1);
    const std::pair<Cell, int> cases[] = {{{3, 5}, id_of("YES")},
                                          {{4, 14}, editor::item::group},
                                          {{3, 23}, editor::item::static_text},
                                          {{5, 23}, id_of("BACK")},
                                          {{10, 5}, editor::item::panel}};
    for (const auto& [cell, item] : cases)
        user().clicks(in_editor(cell.first, cell.second)).does([item] { EXPECT_EQ(session.current_item, item); });
    // Selecting alone must not mark the panel as changed.
    edit();
    EXPECT_FALSE(session.modified);
}

// With no row above row 0 to go to, the key leaves the field and selects the panel.
TEST_F(Items, CtrlUpInTheTopRowSelectsThePanel) {
    panel().entry("TOP").at(0, 0).size(8);
    user()
        .clicks(in_editor(0, 2))
        .does([this] { EXPECT_EQ(session.current_item, id_of("TOP")); })
        .presses(ctrl + up_arrow);
    edit();
    EXPECT_EQ(session.current_item, editor::item::panel);
}

TEST_F(Items, TheMouseMovesAFieldAndSizesAStatic) {
    // The long initial value is there to show that moving a field carries all of its definition
    // along, not just its place.
    panel().list_box("LIST", {}).at(1, 2).size(10, 3).with(field_def::item_len, 10).initial(std::string(10'000, 'x'));
    panel().label("Name").at(8, 2).size(6, 1);
    // Enter starts the placing of the selected field. The drag goes 2 rows down and 10 columns
    // right, which takes the list from row 1, column 2 to row 3, column 12.
    user().clicks(in_editor(2, 5)).presses(enter).drags(in_editor(2, 5), in_editor(4, 15));
    // A double click starts placing too. The static ends at x = (2 + 6) * 8 = 64 and y = (8 + 1) *
    // 16 = 144, so the drag takes hold of its corner one pixel beyond. Going 32 pixels right and
    // 16 down adds 4 columns and 1 row: width 60 + 40 = 100, height 10 + 10 = 20.
    user().double_clicks(in_editor(8, 3)).drags(at(65, 145), at(97, 161));
    edit();
    EXPECT_EQ(cell_of("LIST"), Cell(3, 12));
    EXPECT_EQ(field("LIST")[field_def::initial_val].size(), 10'000u);
    const Static text = edited_panel().statics().at(0);
    EXPECT_EQ(Cell(text[static_def::width], text[static_def::height]), Cell(100, 20));
}

TEST_F(Items, TheMouseSizesAFieldByItsRightEdge) {
    panel().custom("CODE").at(2, 4).size(6);
    // The right edge is at x = (4 + 6) * 8 = 80, and y = 40 is the middle of row 2. Moving the
    // edge 40 pixels adds 5 columns, so the width goes from 60 to 110 while the field's place
    // stays.
    user().clicks(in_editor(2, 5)).presses(enter).drags(at(80, 40), at(120, 40));
    edit();
    EXPECT_EQ(cell_of("CODE"), Cell(2, 4));
    EXPECT_EQ(field("CODE")[field_def::width], 110);
}

// Plain arrows move by a whole cell and Ctrl with an arrow sizes by a tenth: column 4 + 3 = 7, row
// 2 + 1 = 3, width 60 + 2 = 62.
TEST_F(Items, TheKeysMoveAndSizeAndAClickElsewhereAbandons) {
    panel().entry("QTY").at(2, 4).size(6);
    user()
        .clicks(in_editor(2, 5))
        .presses(enter)
        .presses(right_arrow, 3)
        .presses(down_arrow)
        .presses(ctrl + right_arrow, 2)
        .presses(enter);
    // The second placing is not ended with Enter but by a click on the bare panel, so its step
    // down to row 4 is lost and the field stays in row 3.
    user().presses(enter).presses(down_arrow).clicks(in_editor(10, 30));
    edit();
    EXPECT_EQ(cell_of("QTY"), Cell(3, 7));
    EXPECT_EQ(field("QTY")[field_def::width], 62);
    EXPECT_EQ(session.current_item, editor::item::panel);
}

TEST_F(Items, AGridLaysItsColumnsOutAgainWhenAHeaderIsSized) {
    // Cells of 1 by 1 make rows and columns count far finer here than in the other tests, which is
    // why the sizes look large.
    panel().cell(1, 1).size(400, 200).with(panel_def::grid, true);
    for (const int column : {1, 2}) {
        const std::string number = std::to_string(column);
        panel().button("Head" + number, 1000 + column).at(0, column).size(80);
        panel().entry("CELL" + number).at(50, column).size(5).with(field_def::bor_type, Border::none);
    }
    // The second column is defined at column 2 but is already laid out at 82 when the editor
    // opens, behind the first header, which is 80 wide.
    user()
        .does([this] { EXPECT_EQ(field("CELL2")[field_def::col], 82); })
        .clicks(in_editor(10, 40))
        .presses(enter)
        .presses(ctrl + right_arrow, 10)
        .presses(enter);
    edit();
    EXPECT_EQ(field("Head1")[field_def::width], 900);
    EXPECT_EQ(field("CELL2")[field_def::col], 92);
}

TEST_F(Items, AStaticDroppedOnAnotherDoesNotReplaceIt) {
    panel().label("One").at(2, 2).size(4, 1);
    panel().label("Two").at(4, 2).size(4, 1);
    // Two rows up from row 4 is exactly where the other static begins. Both must still be there
    // afterwards.
    user().clicks(in_editor(4, 3)).presses(enter).presses(up_arrow, 2).presses(enter);
    edit();
    EXPECT_EQ(edited_panel().statics().size(), 2u);
}

TEST_F(Items, AGroupedFieldMayBeSizedButMovesOnlyWithItsGroup) {
    two_choices();
    user()
        .clicks(in_editor(3, 5))
        .presses(enter)
        .presses(right_arrow)
        .presses(enter)
        .answers_box("Cannot move items within a group");
    // Sizing alone is accepted where the move before was refused: one press makes the width 80 + 1
    // = 81.
    user().clicks(in_editor(3, 5)).presses(enter).presses(ctrl + right_arrow).presses(enter);
    user().clicks(in_editor(4, 14)).presses(enter).drags(in_editor(4, 14), in_editor(6, 19));
    edit();
    // The group was dragged 2 rows down and 5 columns right, so YES goes from 3, 4 to 5, 9. A
    // column of 10 would mean that the refused move had been kept after all.
    EXPECT_EQ(cell_of("YES"), Cell(5, 9));
    EXPECT_EQ(field("YES")[field_def::width], 81);
    const Group group = edited_panel().groups().at(0);
    EXPECT_EQ(group_member_ids(group), (std::vector{id_of("YES"), id_of("NO")}));
    // Membership is stored on both sides, as ids in the group and as the group's id in each
    // member, and both have to agree after a move.
    EXPECT_EQ(field("NO")[field_def::group_id], group[group_def::id]);
    EXPECT_EQ(group[group_def::title], "Sure");
}

// A definition is set again from what was read, so a long one must not be read short.
TEST_F(Items, AFieldIsReadWholeHoweverLongItsValues) {
    panel().list_box("LIST", {}).at(3, 4).size(8, 2).with(field_def::item_len, 10).initial(std::string(12'000, 'x'));
    user().does([this] {
        // The definition is read from within a step, while the editor is running, and with its
        // edit window made the current one first.
        editor::focus_edit_window();
        EXPECT_EQ(editor::read_field_def(id_of("LIST"))[field_def::initial_val].size(), 12'000u);
    });
    edit();
}

// However long its title, the whole of it comes along.
TEST_F(Items, AMovedGroupKeepsAllOfALongTitle) {
    const std::string title = std::string(90, 't') + "end";
    panel().radio_button("YES", "Yes", "y").at(3, 4).size(8);
    panel().group({"YES"}).frame(title).one_choice().at(2, 3).size(14, 5);
    user().clicks(in_editor(4, 14)).presses(enter).drags(in_editor(4, 14), in_editor(6, 19));
    edit();
    EXPECT_EQ(cell_of("YES"), Cell(5, 9));
    EXPECT_EQ(edited_panel().groups().at(0)[group_def::title], title);
}

TEST_F(Items, ASizedGroupGathersTheFieldsInside) {
    two_choices();
    panel().radio_button("MAYBE", "Maybe", "m").at(3, 20).size(8);
    // The corner goes 100 pixels right and 48 up, so the frame becomes 12.5 columns wider and 3
    // rows lower. It then covers rows 2 and 3 up to column 29, which takes in MAYBE and leaves out
    // NO in row 5.
    user().clicks(in_editor(4, 14)).presses(enter).drags(at(141, 121), at(241, 73));
    edit();
    EXPECT_EQ(group_member_ids(edited_panel().groups().at(0)), (std::vector{id_of("YES"), id_of("MAYBE")}));
    EXPECT_NE(field("MAYBE")[field_def::group_id], 0);
    EXPECT_EQ(field("NO")[field_def::group_id], 0);
}

// Only the custom field becomes a repeated member. The list box inside is passed over, and the two
// scroll bars are linked through ids of their own instead of being listed among the members.
TEST_F(Items, ANewRepeatGroupTakesTheFieldsAndScrollBarsInside) {
    panel().custom("CODE").at(2, 3).size(4);
    panel().list_box("LIST", {"a"}).at(2, 9).size(4, 2);
    panel().scroll_bar("DOWN").at(3, 16).size(2, 1);
    panel().add_field(ControlKind::horizontal_scroll_bar, "ACROSS").at(6, 5).size(4, 1);
    // The click sets the upper left corner at 2, 2. Dragging 88 pixels right and 48 down adds 11
    // columns and 3 rows to the 5 by 1 that the frame starts with, which gives 16 by 4.
    clicks_tool(tool_key::repeat_items).clicks(in_editor(2, 2)).drags(at(57, 49), at(145, 97));
    edit();
    const Repeat repeat = edited_panel().repeats().at(0);
    EXPECT_EQ(repeat_base_ids(repeat), std::vector{id_of("CODE")});
    EXPECT_EQ(Cell(repeat[repeat_def::vert_bar_id], repeat[repeat_def::hor_bar_id]),
              Cell(id_of("DOWN"), id_of("ACROSS")));
    EXPECT_EQ(repeat[repeat_def::bor_type], Border::standard);
    // The bars are fitted to the frame: the vertical one starts in its top row and is 4 rows high,
    // stored as 40, and the horizontal one starts in its left column and is 16 columns wide,
    // stored as 160.
    EXPECT_EQ(Cell(field("DOWN")[field_def::row], field("DOWN")[field_def::height]), Cell(2, 40));
    EXPECT_EQ(Cell(field("ACROSS")[field_def::col], field("ACROSS")[field_def::width]), Cell(2, 160));
}

TEST_F(Items, AGroupThatIsNotPlacedIsNotMade) {
    // The second click falls outside the new frame and abandons it, so no group may be left
    // behind.
    clicks_tool(tool_key::group_items).clicks(in_editor(2, 2)).clicks(in_editor(10, 30));
    user().does([] { EXPECT_TRUE(edited_panel().groups().empty()); });
    // From the menu the editor asks first, as the cursor is in no group. Yes starts the frame and
    // Enter accepts it, which makes the one group counted below.
    chooses(menu_id::new_group).answers_box("Cursor is not within a group", IDYES).presses(enter);
    edit_new_panel();
    ASSERT_EQ(edited_panel().groups().size(), 1u);
    EXPECT_EQ(edited_panel().groups()[0][group_def::bor_type], Border::standard);
}

// Placing a frame again from its options, the cursor ends on the frame's corner, even where the user turns to
// another window instead.
TEST_F(Items, PlacingAFrameAgainLeavesTheCursorOnItsCorner) {
    panel().check_box("BOX", "Box").at(4, 3).size(8);
    panel().group({"BOX"}).frame("Title").at(3, 2).size(14, 3);
    panel().custom("CELL").at(10, 3).size(4).length(2);
    panel().repeat({"CELL"}, 2, 2).size(12, 4);
    // The user picks the frame at `click`, asks for it to be placed again and clicks another window meanwhile.
    const auto placed_again = [](Place click, int menu, Key key, Cell (*corner)()) {
        user().clicks(click);
        chooses(menu).presses(key).clicks([] { return centre_of(editor_window(editor::window_name::tree)); });
        user().does([corner] { EXPECT_EQ((Cell{session.edit_cursor_row, session.edit_cursor_col}), corner()); });
    };
    placed_again(in_editor(5, 12), menu_id::new_group, function_key(3), [] {
        const Group group = edited_panel().group(1);
        return Cell{group[group_def::row], group[group_def::col]};
    });
    placed_again(in_editor(12, 8), menu_id::new_repeat, function_key(2), [] {
        const Repeat repeat = edited_panel().repeat(1);
        return Cell{repeat[repeat_def::row], repeat[repeat_def::col]};
    });
    edit();
}

TEST_F(Items, AToolAddsToTheToolbarWhenTheClickIsThereButNoRepeatGroup) {
    const Place in_toolbar = [] { return on_screen(editor_window(editor::toolbar_edit_window), {20, 4}); };
    // This opens the toolbar and leaves it again, so that the tool's click further down is what
    // brings the toolbar back.
    chooses(menu_id::edit_toolbar).presses(function_key(3));
    user().does([] { EXPECT_FALSE(session.editing_toolbar()); });
    clicks_tool(tool_key::add_push_button).clicks(in_toolbar).does([] {
        EXPECT_TRUE(session.editing_toolbar());
        // In the toolbar, places are counted in pixels: the click at x = 20, y = 4 gives column 20
        // and row 4.
        EXPECT_EQ(Cell(session.field[field_def::row], session.field[field_def::col]), Cell(4, 20));
    });
    chooses(menu_id::new_repeat).answers_box("Repeat groups not allowed in toolbar");
    clicks_tool(tool_key::add_entry).clicks(at(20, 40));
    edit_new_panel();
    // One field in the panel proves that the push button went to the toolbar and only the entry
    // came here.
    ASSERT_EQ(edited_panel().fields().size(), 1u);
    EXPECT_EQ(edited_panel().fields()[0][field_def::ctrl_type], ControlKind::entry);
}

TEST_F(Items, ARepeatGroupKeepsItsValuesWhenItIsMovedAndLosesAMember) {
    // The counts of all members come first, then their lengths: 2 and 2 values, of 2 and 3
    // characters. The text is cut accordingly into A1 and B2 for CODE, and "one" and "2" with two
    // blanks for TEXT.
    const std::string values = words({2, 2, 2, 3}) + "A1B2one2  ";
    three_rows_from(values);

    // The drag goes 3 rows down and 2 columns right, so CODE moves to 5, 5 and TEXT to 5, 11,
    // where the delete tool then finds it.
    user().clicks(in_editor(3, 19)).presses(enter).drags(in_editor(3, 19), in_editor(6, 21));
    user().does([] { EXPECT_EQ(StoredValues{edited_panel().repeats().at(0)}.value(1, 1), "2  "); });
    clicks_tool(tool_key::delete_item).clicks(in_editor(5, 12));
    edit();
    const Repeat moved = edited_panel().repeats().at(0);
    EXPECT_EQ(cell_of("CODE"), Cell(5, 5));
    EXPECT_EQ(repeat_base_ids(moved), std::vector{id_of("CODE")});
    // Only the three rows of CODE are left. Its values must still be cut right once those of TEXT
    // are gone, hence the check of its second row.
    EXPECT_EQ(edited_panel().fields().size(), 3u);
    EXPECT_EQ(StoredValues{moved}.value(0, 1), "B2");
}

// Its members go to the end of the tab order; its scroll bar keeps the place that it has among the rest.
TEST_F(Items, AMovedRepeatGroupTakesItsScrollBarAlongInItsPlaceInTheTabOrder) {
    panel().custom("CODE").at(2, 3).size(4).length(2);
    panel().custom("TEXT").at(2, 9).size(6).length(3);
    panel().scroll_bar("ROWS").at(2, 20).size(2, 3);
    panel().repeat({"CODE", "TEXT"}, 3, 3).at(2, 3).size(20, 3).scroll_bar("ROWS");
    user().clicks(in_editor(3, 17)).presses(enter).drags(in_editor(3, 17), in_editor(6, 19));
    edit();
    EXPECT_EQ(cell_of("CODE"), Cell(5, 5));
    EXPECT_EQ(cell_of("ROWS"), Cell(5, 22));
    // ROWS was defined third. With CODE and TEXT moved behind it, it is the first of what remains.
    EXPECT_EQ(field("ROWS")[field_def::tab_num], 1);
    EXPECT_GT(field("CODE")[field_def::tab_num], 1);
}

TEST_F(Items, ARepeatGroupKeepsItsValuesTextWhenItsLastMemberIsDeleted) {
    const std::string values = words({2, 2, 2, 3}) + "A1B2one2  ";
    three_rows_from(values);

    clicks_tool(tool_key::delete_item).clicks(in_editor(2, 4));
    clicks_tool(tool_key::delete_item).clicks(in_editor(2, 10));
    edit();
    ASSERT_EQ(edited_panel().repeats().size(), 1u);
    const Repeat emptied = edited_panel().repeats().at(0);
    // With no members left, the ids, counts and lengths are gone from the record, and just the 10
    // characters of the values remain.
    EXPECT_EQ(emptied[repeat_def::fld_cnt], 0);
    EXPECT_EQ(as_text(emptied.part(Part::variable)), "A1B2one2  ");
}

TEST_F(Items, AFieldOfARepeatGroupMovedByTheKeysTakesItsRowsAlong) {
    three_rows();
    user().clicks(in_editor(2, 4)).presses(enter).presses(right_arrow).presses(enter);
    edit();
    const Repeat repeat = edited_panel().repeats().at(0);
    std::vector<int> members = repeat_base_ids(repeat);
    // Sorted, because the test asks which fields were gathered and not in what order.
    std::ranges::sort(members);
    EXPECT_EQ(members, (std::vector{id_of("CODE"), id_of("TEXT")}));
    EXPECT_EQ(field("CODE")[field_def::repeat_id], repeat[repeat_def::id]);
    ASSERT_EQ(edited_panel().fields().size(), 6u);
    const auto in_column = [](int col) {
        return std::ranges::count_if(edited_panel().fields(),
                                     [col](const Field& one) { return one[field_def::col] == col; });
    };
    // All three rows of CODE must stand in the new column and none may be left in the old one.
    EXPECT_EQ(in_column(4), 3);
    EXPECT_EQ(in_column(3), 0);
}

// Placing a field, even where it stood, gathers its repeat group anew from what lies inside it.
TEST_F(Items, AFieldPlacedWhereItStoodGathersItsRepeatGroupAnew) {
    panel().custom("CODE").at(2, 3).size(4).length(2);
    panel().custom("TEXT").at(2, 9).size(6).length(3);
    panel().repeat({"CODE"}, 3, 3).at(2, 3).size(20, 3);
    // The first Enter starts the placing and the second accepts it with nothing moved. TEXT lies
    // inside the frame but was no member, so the fields grow to 2 members * 3 rows = 6.
    user().clicks(in_editor(2, 4)).presses(enter).presses(enter);
    edit();
    std::vector<int> members = repeat_base_ids(edited_panel().repeats().at(0));
    std::ranges::sort(members);
    EXPECT_EQ(members, (std::vector{id_of("CODE"), id_of("TEXT")}));
    EXPECT_EQ(cell_of("CODE"), Cell(2, 3));
    EXPECT_EQ(edited_panel().fields().size(), 6u);
}

TEST_F(Items, ARepeatGroupWhoseValuesFillTheirRoomTakesInNoFurtherField) {
    // Together with the 4 bytes of the two ids, the variable part comes to 4 + 8 + 10 + 10,978 =
    // 11,000 bytes, which leaves no room for a third member's id and values.
    const std::string values = words({2, 2, 2, 3}) + "A1B2one2  " + std::string(10'978, 'x');
    three_rows_from(values);
    panel().custom("MORE").at(2, 24).size(2).length(1);

    // The frame ends at x = (3 + 20) * 8 = 184, and 24 pixels more make it 23 columns wide, up to
    // column 25. MORE, in columns 24 and 25, then lies inside and is still not taken in, while the
    // new size is kept.
    user().clicks(in_editor(3, 19)).presses(enter).drags(at(185, 81), at(209, 81));
    edit();
    const Repeat sized = edited_panel().repeats().at(0);
    EXPECT_EQ(sized[repeat_def::width], 230);
    EXPECT_EQ(repeat_base_ids(sized), (std::vector{id_of("CODE"), id_of("TEXT")}));
    EXPECT_TRUE(as_text(repeat_def::source(sized).part(Part::fixed)) == values);
}

// Each member's values are its own, so those of the later ones stay when the first has none.
TEST_F(Items, AMovedRepeatGroupKeepsTheValuesOfItsLaterMembersWhenTheFirstHasNone) {
    // The counts are 0 and 2 and the lengths 0 and 3, so the text belongs to TEXT alone and starts
    // at its first character.
    three_rows_from(words({0, 2, 0, 3}) + "one2  ");
    user().clicks(in_editor(3, 19)).presses(enter).drags(in_editor(3, 19), in_editor(6, 21));
    edit();
    EXPECT_EQ(cell_of("CODE"), Cell(5, 5));
    EXPECT_EQ(StoredValues{edited_panel().repeats().at(0)}.value(1, 1), "2  ");
}

// A reference that names no file is dropped, and the rows stay as many as they were.
TEST_F(Items, AMovedRepeatGroupDropsAFileReferenceWithoutAName) {
    three_rows_from(words({repeat_def::from_file, 0}));
    user().clicks(in_editor(3, 19)).presses(enter).drags(in_editor(3, 19), in_editor(6, 21));
    edit();
    EXPECT_EQ(cell_of("CODE"), Cell(5, 5));
    const Repeat moved = edited_panel().repeats().at(0);
    EXPECT_EQ(repeat_def::source(moved).part(Part::fixed).size(), 0u);
    EXPECT_EQ(moved[repeat_def::vert_occ], 3);
}

TEST_F(Items, AMovedRepeatGroupStillNamesItsFile) {
    write_file("rows.dat", "A1one\r\nB2two\r\n");
    // A file is stored as a marking word, the length of its name and the name itself, here 8
    // characters.
    const std::string reference = words({repeat_def::from_file, 8}) + "rows.dat";
    three_rows_from(reference);

    user().clicks(in_editor(3, 19)).presses(enter).drags(in_editor(3, 19), in_editor(6, 21));
    chooses(menu_id::save);
    edit();
    EXPECT_EQ(cell_of("CODE"), Cell(5, 5));
    // Read from the saved panel, so the reference must have come through both the move and the
    // save.
    const Repeat moved = stored_panel().repeats().at(0);
    EXPECT_EQ(as_text(repeat_def::source(moved).part(Part::fixed)), reference);
}

TEST_F(Items, DeletingAMemberKeepsItsGroupAndDeletingAGroupItsMembers) {
    two_choices();
    user().clicks(in_editor(3, 5));
    chooses(menu_id::delete_item).does([this] {
        EXPECT_EQ(group_member_ids(edited_panel().groups().at(0)), std::vector{id_of("NO")});
    });
    user().clicks(in_editor(5, 5));
    chooses(menu_id::delete_group);
    edit();
    EXPECT_TRUE(edited_panel().groups().empty());
    EXPECT_FALSE(field("YES"));
    EXPECT_EQ(cell_of("NO"), Cell(5, 4));
}

// A static is known by where it begins, so one added there would take the place of the one under the long one.
TEST_F(Items, AStaticThatBeginsUnderAnotherIsNotReplacedByANewOne) {
    panel().label("A long heading").at(2, 2).size(14, 1);
    panel().label("Keep").at(2, 6).size(4, 1);
    // The click meets the long heading, which covers columns 2 to 15, but the cell is also where
    // the hidden static begins. Nothing may be added.
    clicks_tool(tool_key::add_static).clicks(in_editor(2, 6));
    edit();
    ASSERT_EQ(edited_panel().statics().size(), 2u);
    EXPECT_EQ(edited_panel().statics()[1][static_def::col], 6);
    EXPECT_EQ(edited_panel().statics()[1][static_def::text], "Keep");
}

// A field may still name a group that its panel no longer has; deleting it must not bring that group back.
TEST_F(Items, DeletingAFieldOfAGroupThatIsGoneMakesNoGroup) {
    // The panel has neither a group 7 nor a repeat group 8.
    panel().custom("LOST").at(3, 4).size(6).with(field_def::group_id, 7).with(field_def::repeat_id, 8);
    panel().custom("KEPT").at(5, 4).size(6);
    user().clicks(in_editor(3, 5));
    chooses(menu_id::delete_item);
    edit();
    EXPECT_FALSE(field("LOST"));
    EXPECT_TRUE(field("KEPT"));
    EXPECT_TRUE(edited_panel().groups().empty());
    EXPECT_TRUE(edited_panel().repeats().empty());
}

// Placing a field gathers its group and repeat group anew, but one that it only names is not made again.
TEST_F(Items, AFieldPlacedAgainThatNamesAGroupThatIsGoneMakesNoGroup) {
    panel().custom("LOST").at(3, 4).size(6).with(field_def::group_id, 7).with(field_def::repeat_id, 8);
    user().clicks(in_editor(3, 5)).presses(enter).presses(enter);
    edit();
    EXPECT_EQ(cell_of("LOST"), Cell(3, 4));
    EXPECT_TRUE(edited_panel().groups().empty());
    EXPECT_TRUE(edited_panel().repeats().empty());
}

// Each menu choice and tool that no other test reaches, on a small panel, by what it leaves there.
class Choices : public Items {
protected:
    // The steps are taken in the order setup, choice, then, edit() and check. The first three only
    // script what the user does, so whatever looks at the result belongs in check.
    struct Case {
        std::string_view name;
        int choice; // a menu id, or a tool key
        std::function<void(Choices&)> setup;
        std::function<void()> check;
        std::function<void()> then = [] {};
    };

public:
    static std::span<const Case> cases();
    static std::string name_of(const testing::TestParamInfo<int>& info) {
        // The parameter is an index into the table, and the name found there becomes part of the
        // test's name, so names have to be unique and of letters and digits only.
        return std::string{cases()[info.param].name};
    }
};

class MenuChoices : public Choices, public testing::WithParamInterface<int> {};

std::span<const Choices::Case> Choices::cases() {
    // The clicked cell, 4 and 6, is the one that adds() and the static's check expect, so they
    // must be changed together.
    const auto at_the_cursor = [](Choices&) { user().clicks(in_editor(4, 6)); };
    const auto adds = [](char kind) {
        return [kind] {
            const Field added = edited_panel().field(1);
            EXPECT_EQ(edited_panel().fields().size(), 1u);
            EXPECT_EQ(static_cast<char>(added[field_def::ctrl_type]), kind);
            EXPECT_EQ((Cell{added[field_def::row], added[field_def::col]}), Cell(4, 6));
        };
    };
    const auto one_entry = [](Choices& test) {
        test.panel().entry("QTY").at(4, 6).size(6);
        user().clicks(in_editor(4, 7));
    };
    // The option is picked from what the tool offers by typing its label, then accepted with
    // Enter.
    const auto sets_option = [](std::string_view label) { return [label] { user().types(label).presses(enter); }; };
    const auto one_code = [](Choices& test) {
        test.panel().custom("CODE").at(2, 3).size(4);
        // Column 2 is just left of CODE, so the click selects no field and sets the corner from
        // which the new frame is drawn around it.
        user().clicks(in_editor(2, 2));
    };
    const auto sized = [] { user().drags(at(57, 49), at(145, 97)); };
    // Being static, the table outlives the call, and the span returned stays valid for the test
    // names and for each run. The lambdas in it hold copies of what they capture, as the locals
    // above are gone by then.
    static const Case table[] = {
        {"AddStatic", menu_id::add_static, at_the_cursor,
         [] {
             ASSERT_EQ(edited_panel().statics().size(), 1u);
             const Static text = edited_panel().statics()[0];
             EXPECT_EQ((Cell{text[static_def::row], text[static_def::col]}), Cell(4, 6));
             EXPECT_EQ(text[static_def::text], "Text");
         }},
        {"AddCustom", menu_id::add_custom, at_the_cursor, adds(0)},
        {"AddEntry", menu_id::add_entry, at_the_cursor, adds('e')},
        {"AddPushButton", menu_id::add_push_button, at_the_cursor, adds('p')},
        {"AddRadioButton", menu_id::add_radio_button, at_the_cursor, adds('r')},
        {"AddCheckBox", menu_id::add_check_box, at_the_cursor, adds('c')},
        {"AddComboBox", menu_id::add_combo_box, at_the_cursor, adds('o')},
        {"AddListBox", menu_id::add_list_box, at_the_cursor, adds('l')},
        {"AddImage", menu_id::add_image, at_the_cursor, adds('i')},
        {"AddVerticalBar", menu_id::add_vertical_bar, at_the_cursor, adds('v')},
        {"AddHorizontalBar", menu_id::add_horizontal_bar, at_the_cursor, adds('h')},
        {"AddSubpanel", menu_id::add_subpanel, at_the_cursor, adds('w')},
        {"DeleteNothing", menu_id::delete_nothing, one_entry,
         [] {
             EXPECT_TRUE(field("QTY"));
             // Choosing to delete nothing still moves the cursor, from the field to the panel's
             // first cell.
             EXPECT_EQ((Cell{session.edit_cursor_row, session.edit_cursor_col}), Cell(0, 0));
         }},
        {"GroupItems", menu_id::group_items, one_code,
         [] {
             ASSERT_EQ(edited_panel().groups().size(), 1u); // a frame, which gathers no members
             EXPECT_EQ(edited_panel().groups()[0][group_def::bor_type], Border::standard);
         },
         sized},
        {"RepeatItems", menu_id::repeat_items, one_code,
         [] { EXPECT_EQ(repeat_base_ids(edited_panel().repeats().at(0)), std::vector{field("CODE").id()}); }, sized},
        {"DeleteRepeat", menu_id::delete_repeat,
         [](Choices& test) {
             test.three_rows();
             // The click is on the second row of CODE, not on the field as it was defined; the
             // repeat group must be found from there too.
             user().clicks(in_editor(3, 4));
         },
         [] {
             EXPECT_TRUE(edited_panel().repeats().empty());
             EXPECT_EQ(cell_of("CODE"), Cell(2, 3));
             EXPECT_EQ(cell_of("TEXT"), Cell(2, 9));
         }},
        {"ProgramControlTool", tool_key::program_control, one_entry,
         [] { EXPECT_EQ(field("QTY")[field_def::prog_ctrl], ProgramControl::if_modified); },
         sets_option("Return if modified")},
        {"RequiredTool", tool_key::required, one_entry,
         [] { EXPECT_EQ(field("QTY")[field_def::required], YesNo::yes); }, sets_option("Required")},
        {"FormatKindTool", tool_key::format_kind, one_entry,
         [] { EXPECT_EQ(field("QTY")[field_def::spec_fmt], SpecialFormat::special); }, sets_option("Special format")},
    };
    return table;
}

INSTANTIATE_TEST_SUITE_P(EachChoice, MenuChoices, testing::Range(0, static_cast<int>(Choices::cases().size())),
                         Choices::name_of);

TEST_P(MenuChoices, DoesItsJob) {
    const Case& choice = cases()[GetParam()];
    choice.setup(*this);
    // Menu ids and tool keys share one number in the table. This tells them apart only while the
    // tool keys used there are not below add_static and the menu ids are.
    if (choice.choice >= tool_key::add_static) clicks_tool(choice.choice);
    else chooses(choice.choice);
    choice.then();
    edit();
    choice.check();
}

} // namespace
} // namespace wyn::test
