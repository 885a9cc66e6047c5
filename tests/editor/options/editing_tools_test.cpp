/*
 * Plays a user at the editor's tools: quick edit, tab order, the menu editor and toolbars. A test
 * builds its panel first, lines up the steps, and reads the records that are left after edit().
 * Where a test calls edit() more than once, the later steps go on from what the earlier ones made.
 * Results come from the edited panel and the session, or from stored panels and menus where saving
 * is part of the test.
 */
#include "core/menus/menu_record.h"
#include "core/repeats/stored_values.h"
#include "core/text/text.h"
#include "core/window_table/window_table.h"
#include "editor/commands/main_window_panel.h"
#include "editor/keys/key_lists.h"
#include "editor/menus/menu_editor.h"
#include "editor/menus/menu_lines.h"
#include "editor/quick_edit/quick_edit.h"
#include "editor/toolbars/toolbar_editor.h"
#include "editor/windows/editor_windows.h"
#include "tests/support/editor_test.h"

namespace wyn::test {
namespace {

namespace menu_id = editor::menu_id;
namespace tool_key = editor::tool_key;
using editor::session;

class EditingTools : public EditorTest {
protected:
    static Field field(std::string_view name) { return field_named(edited_panel(), name); }

    // The names of the edited panel's fields in tab order, each followed by a blank.
    static std::string tab_order() {
        // A member of a repeat group comes once for each of its rows, so CELL in two rows gives
        // "CELL CELL ".
        std::string names;
        for (const int id : edited_panel().tab_order().ids())
            names.append(trimmed(edited_panel().field(id)[field_def::name])).append(" ");
        return names;
    }

    // A group of two check boxes, and a repeat group of one column to its right.
    void group_and_repeat_group(int rows) {
        // The tests click on these positions: (5, 4) hits check box B inside the group, and (3,
        // 17) hits the first CELL. Move them together.
        panel().check_box("A", "A").at(4, 3).size(6);
        panel().check_box("B", "B").at(5, 3).size(6);
        panel().group({"A", "B"}).at(3, 2).size(10, 4);
        panel().custom("CELL").at(3, 16).size(4);
        panel().repeat({"CELL"}, rows, rows);
    }
};

class QuickEdit : public EditingTools {
protected:
    // A member left empty types nothing, and its box stays as the editor filled it. That is not
    // the same as a blank, which is typed.
    struct Boxes {
        std::string_view name = {}, text = {}, value = {}, option = {};
        KeyCode tool = tool_key::type;
    };

    // A tool puts the cursor into the option box, the last of the four.
    static User& applies(int row, int col, const Boxes& boxes) {
        user().clicks(in_editor(row, col));
        // The boxes are filled from the last to the first: option, value, text and name. Enter in
        // the name box then applies all of them at once.
        clicks_tool(boxes.tool).types(boxes.option).presses(shift + tab).types(boxes.value);
        return user().presses(shift + tab).types(boxes.text).presses(shift + tab).types(boxes.name).presses(enter);
    }
};

TEST_F(QuickEdit, ButtonsTakeTheirTextMnemonicWidthAndKey) {
    panel().button("Ok", key::enter).at(1, 2).size(3);
    panel().radio_button("RADIO", "Yes", "y").at(4, 2).size(4);
    applies(1, 3, {.name = "SAVE", .text = "~save it all", .value = "320", .option = "Default pushbutton"});
    applies(4, 3, {.text = "Ma~ybe not"});
    edit();

    const Field button = field("SAVE");
    EXPECT_EQ(button[field_def::initial_val], "~save it all");
    // The tilde counts too: "~save it all" has 12 characters. The letter after it becomes the
    // mnemonic, in upper case.
    EXPECT_EQ(button[field_def::max_len], 12);
    EXPECT_EQ(button[field_def::mnemonic], 'S');
    EXPECT_EQ(button[field_def::type], FieldType::default_button);
    EXPECT_GT(button[field_def::width], 70);
    // For a button the value box takes a key code: the typed 320 turns up as F6, beside the Enter
    // that the button had before.
    EXPECT_EQ(edited_panel()[panel_def::ctrl_keys], words({key::enter, key::escape, key::f6}));
    EXPECT_EQ(field("RADIO")[field_def::caption], "Ma~ybe not") << "an empty name box keeps the name";
    EXPECT_EQ(field("RADIO")[field_def::mnemonic], 'Y');
    EXPECT_EQ(field("RADIO")[field_def::fmt], "") << "nothing is left over from the item before";
}

TEST_F(QuickEdit, ANumberIsTypedAsItsNewFormatShowsIt) {
    panel().entry("PRICE").at(1, 2);
    applies(1, 3, {.text = "12.5", .value = "ZZ9.99", .option = "Numeric"});
    applies(1, 3, {.option = "Thick border", .tool = tool_key::border}); // for groups only
    applies(1, 3, {.option = "Multi-line", .tool = tool_key::usage});
    edit();
    const Field price = field("PRICE");
    // ZZ9.99 has six characters, hence max_len 6, and five digits, hence prog_len 5. The typed
    // 12.5 is stored as 01250, filled up with zeros and without its point.
    EXPECT_EQ(price[field_def::initial_val], "01250");
    EXPECT_EQ(price[field_def::max_len], 6);
    EXPECT_EQ(price[field_def::prog_len], 5);
    EXPECT_EQ(price[field_def::bor_type], Border::standard);
    EXPECT_EQ(price[field_def::curs_skip], Usage::multi_line);
}

TEST_F(QuickEdit, NoFormatLeavesNoLengthsAndABoxOfBlanksChangesNothing) {
    panel().entry("CODE").picture("X(6)").initial("abc").at(1, 2).size(8);
    // "No" in the value box takes the format away, and both lengths go to 0 with it. The blank
    // name must not rename the field, or the lookup of CODE below would fail.
    applies(1, 3, {.name = " ", .value = "No"});
    applies(1, 3, {.text = " ", .value = "  "});
    edit();
    const Field code = field("CODE");
    EXPECT_EQ(code[field_def::fmt], "");
    EXPECT_EQ(code[field_def::max_len], 0);
    EXPECT_EQ(code[field_def::prog_len], 0);
    EXPECT_EQ(code[field_def::initial_val], "abc");
}

TEST_F(QuickEdit, AListsEntriesFollowItsFormat) {
    panel().list_box("LIST", {"One", "Two"}).at(1, 2).size(10, 3);
    panel().combo_box("COMBO", {"One"}).at(1, 20).size(10, 3);
    panel().list_box("MORE", {"xx"}).at(5, 2).size(10, 3);
    applies(1, 3, {.value = "99999"}).answers_box("Non-alphanumeric format will be ignored");
    applies(1, 21, {.text = "a,bcde,f", .option = "Protected", .tool = tool_key::protection});
    applies(5, 3, {.text = "a,b,c"});
    edit();
    // A list box counts its entries by MAX-LEN.
    EXPECT_EQ(field("MORE")[field_def::initial_val], "a b c ");
    EXPECT_EQ(field("MORE")[field_def::max_len], 6);
    EXPECT_EQ(field("LIST")[field_def::fmt], "XXXXX");
    // The format 99999 is turned into five X, so each entry is padded to 5 and the two make 10.
    EXPECT_EQ(field("LIST")[field_def::initial_val], "One  Two  ");
    EXPECT_EQ(field("LIST")[field_def::max_len], 10);
    // "One" gave the combo box entries of 3 characters, so "bcde" is cut to "bcd" and the others
    // are padded.
    EXPECT_EQ(field("COMBO")[field_def::initial_val], "a  bcdf  ");
    EXPECT_EQ(field("COMBO")[field_def::type], FieldType::drop_down_no_entry);
}

TEST_F(QuickEdit, StaticsBecomeLinesAndGroupsTakeEveryBorder) {
    panel().label("One").at(1, 2).size(4, 3);
    panel().label("Two").at(1, 10).size(4, 1);
    panel().group().frame("Frame").at(6, 2).size(14, 4).with(group_def::select_type, SelectType::no_member);
    applies(1, 3, {.option = "Vertical line"});
    applies(1, 11, {.text = "A longer text"});
    applies(8, 6, {.name = "FRAME", .option = "Thick border", .tool = tool_key::border});
    edit();
    const std::vector<Static> statics = edited_panel().statics();
    EXPECT_EQ(statics[0][static_def::text], "\xB3");
    EXPECT_EQ(statics[0][static_def::width], 10);
    // The label was made 4 wide and 3 high. As a vertical line it keeps its three rows, 30, and
    // shrinks to one column, 10.
    EXPECT_EQ(statics[0][static_def::height], 30);
    EXPECT_EQ(statics[1][static_def::text], "A longer text");
    EXPECT_GT(statics[1][static_def::width], 50);
    EXPECT_EQ(edited_panel().group(1)[group_def::bor_type], Border::thick);
    EXPECT_EQ(trimmed(edited_panel().group(1)[group_def::name]), "FRAME");
}

TEST_F(QuickEdit, ARepeatGroupTakesValuesOrAFile) {
    panel().custom("CODE").at(2, 3).size(4).length(2);
    panel().custom("TEXT").at(2, 9).size(6).length(3);
    panel().repeat({"CODE", "TEXT"}, 3, 3).size(20, 3);
    // The values go member by member, not row by row: with three rows, a, b and c are for CODE and
    // the rest for TEXT, where "three" is cut to its length of 3.
    applies(3, 20, {.text = "a,b,c,one,two,three"});
    applies(2, 4, {.option = "No border", .tool = tool_key::border});
    edit();
    EXPECT_EQ(StoredValues{edited_panel().repeat(1)}.value(0, 2), "c ");
    EXPECT_EQ(StoredValues{edited_panel().repeat(1)}.value(1, 2), "thr");
    EXPECT_EQ(edited_panel().fields().size(), 6u);
    EXPECT_EQ(field("CODE")[field_def::bor_type], Border::none);

    // An option changed with the text box left alone keeps the data file.
    applies(3, 20, {.text = "FILE=rows.txt"});
    applies(3, 20, {.option = "3d border", .tool = tool_key::border});
    edit();
    const RecordView source = repeat_def::source(edited_panel().repeat(1));
    EXPECT_EQ(source[repeat_def::file_ind], repeat_def::from_file);
    EXPECT_EQ(slice(source[repeat_def::file_name], 0, source[repeat_def::file_len]), "rows.txt");
    EXPECT_EQ(edited_panel().repeat(1)[repeat_def::bor_type], Border::old_3d);

    // A number in the value box sets the rows of the group.
    applies(3, 20, {.value = "4"});
    edit();
    EXPECT_EQ(edited_panel().repeat(1)[repeat_def::vert_occ], 4);
    EXPECT_TRUE(repeat_def::source(edited_panel().repeat(1)).part(Part::fixed).empty())
        << "the data file gives way to the rows";

    // The values go by the rows that there were.
    applies(3, 20, {.text = "p,q,r,s,t,u", .value = "2"});
    edit();
    EXPECT_EQ(edited_panel().repeat(1)[repeat_def::vert_occ], 2);
    EXPECT_EQ(StoredValues{edited_panel().repeat(1)}.value(1, 0), "t  ");
}

TEST_F(QuickEdit, ARepeatGroupKeepsTheValuesOfItsLaterMembersWhenTheFirstHasNone) {
    panel().custom("CODE").at(2, 3).size(4).length(2);
    panel().custom("TEXT").at(2, 9).size(6).length(3);
    RecordBuffer& repeat = panel().repeat({"CODE", "TEXT"}, 3, 3).size(20, 3).record();
    repeat.assign(repeat_def::base_ids, words({1, 2}));
    // A count and a length for each member, then the values: CODE has none of length 2, TEXT has
    // two of length 3, "one" and "2  ". A border change must carry them over, although the first
    // member's count is 0.
    const std::string values = words({0, 2, 2, 3}) + "one2  ";
    repeat.resize(Part::variable, 4 + values.size());
    copy_bytes(repeat_def::source(repeat).part(Part::fixed), as_bytes(values));
    applies(3, 20, {.option = "3d border", .tool = tool_key::border});
    edit();
    EXPECT_EQ(edited_panel().repeat(1)[repeat_def::bor_type], Border::old_3d);
    EXPECT_EQ(StoredValues{edited_panel().repeat(1)}.value(1, 1), "2  ");
}

TEST_F(EditingTools, ClicksGiveTheTabOrderAndGroupsStayTogether) {
    panel().entry("FIRST").at(1, 2).size(8);
    panel().entry("SHOWN").at(1, 14).size(8).display_only();
    group_and_repeat_group(2);
    panel().entry("LAST").at(9, 2).size(8);
    // SHOWN is display only, so its click gives it no place. The click on B below numbers the
    // whole group, A first, and the second click on LAST changes nothing. FIRST is never clicked
    // and ends up behind the numbered ones.
    clicks_tool(tool_key::tab_order).clicks(in_editor(3, 17)).clicks(in_editor(1, 15)).clicks(in_editor(9, 3));
    user().clicks(in_editor(5, 4)).clicks(in_editor(9, 3)).presses(escape);
    edit();
    EXPECT_EQ(tab_order(), "CELL CELL LAST A B FIRST ");

    user().clicks(in_editor(0, 3));
    // The same by keyboard: Space numbers FIRST, and the others keep their earlier order behind
    // it.
    chooses(menu_id::tab_order).presses(down_arrow).presses(space).presses(escape);
    edit();
    EXPECT_EQ(tab_order(), "FIRST CELL CELL LAST A B ");
}

// The numbers go on from the group's last row, not from its first.
TEST_F(EditingTools, AGroupNumberedAfterARepeatGroupFollowsAllItsRows) {
    group_and_repeat_group(3);
    panel().entry("LAST").at(9, 2).size(8);
    // CELL takes the numbers 1 to 3, so the group has to start at 4. Counted from the first row it
    // would start at 2, in among the other CELL rows.
    clicks_tool(tool_key::tab_order).clicks(in_editor(3, 17)).clicks(in_editor(5, 4)).presses(escape);
    edit();
    EXPECT_EQ(tab_order(), "CELL CELL CELL A B LAST ");
}

TEST_F(EditingTools, AMenuIsTypedLineByLine) {
    // A new menu has two lines, so two Enters lead to the third. The "=" in front puts the line
    // one level down, which makes the first line a submenu.
    chooses(menu_id::edit_menu).presses(enter, 2).types("=E~xit").presses(tab).types("22").presses(tab);
    // F4 takes the next key pressed as the line's accelerator, and F5 sets the mark for no
    // validation.
    user().presses(function_key(4)).presses(ctrl + 'Q').presses(function_key(5));
    // F2 puts a new line in front of the third and pushes "E~xit" down to the fourth; F3 then
    // removes the second, which leaves three lines.
    user().clicks(on_field(editor::menu_dialog, "TEXT", 3)).presses(function_key(2)).presses(home).types("=-");
    user().clicks(on_field(editor::menu_dialog, "TEXT", 2)).presses(function_key(3));
    user().clicks(on_field(editor::menu_dialog, "OK"));
    // This deletion is given up with Escape, so the count of three also shows that a cancelled
    // dialog changes nothing.
    chooses(menu_id::edit_menu).presses(function_key(3)).presses(escape);
    edit();

    const auto options = menu_options(menu_def_view(session.menu.address()));
    ASSERT_EQ(options.size(), 3u);
    EXPECT_EQ(options[0][menu_option::type], MenuOptionType::submenu);
    EXPECT_EQ(options[1][menu_option::type], MenuOptionType::separator);
    EXPECT_EQ(options[2][menu_option::text], "E~xit");
    EXPECT_EQ(options[2][menu_option::id], 22);
    EXPECT_EQ(options[2][menu_option::acc_key], key::ctrl_q);
    EXPECT_EQ(options[2][menu_option::state], MenuOptionState::no_validation);
    EXPECT_EQ(edited_panel()[panel_def::menu_name], editor::unnamed_menu);
}

// Enter in a line only takes the cursor on; the lines that it leaves alone are not drawn again.
TEST_F(EditingTools, EnterInAMenuLineMovesOnWithoutShowingTheLinesAgain) {
    POINT mark{};
    const auto window = [] { return editor_window(editor::menu_dialog); };
    chooses(menu_id::edit_menu).does([&] {
        // A small black dot is painted straight onto the eighth line, where the editor knows
        // nothing of it. Drawing that line again would wipe it out, so a pixel that is still black
        // proves that the line was left alone.
        mark = on_field(editor::menu_dialog, "TEXT", 8)();
        ScreenToClient(window(), &mark);
        HDC dc = GetDC(window());
        const RECT dot{mark.x, mark.y, mark.x + 4, mark.y + 2};
        FillRect(dc, &dot, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        ReleaseDC(window(), dc);
    });
    user().presses(enter).does([&] { EXPECT_EQ(pixel_at(window(), mark.x, mark.y), RGB(0, 0, 0)); });
    user().presses(escape);
    edit();
}

TEST_F(EditingTools, TheLargestMenuIsSavedReadAndChanged) {
    namespace menu_line = editor::menu_line;
    chooses(menu_id::edit_menu).clicks(on_field(editor::menu_dialog, "OK")).does([] {
        std::string lines;
        // Each line is 77 characters: 40 of text, 7 of id and 30 N. The first is the top of the
        // menu, and the others, with "=" and 39 letters, fill the text column to its end.
        for (size_t id = 1; id <= menu_line::count; ++id)
            lines += padded(id == 1 ? "Top" : "=" + std::string(39, 'T'), 40) + padded(std::to_string(id), 7) +
                     std::string(30, 'N');
        editor::save_menu_lines(as_writable_bytes(lines), session.menu);
    });
    chooses(menu_id::save);
    // F5 on the first line is the one change, which the second save has to keep.
    chooses(menu_id::edit_menu).presses(function_key(5)).clicks(on_field(editor::menu_dialog, "OK"));
    // Clearing the session's menu before the panel is opened again means that the options checked
    // below can only come from what was saved.
    chooses(menu_id::save).does([] { editor::init_menu_def(); });
    chooses(menu_id::open_panel).types("MAIN").presses(enter);
    edit();
    const auto options = menu_options(menu_def_view(session.menu.address()));
    ASSERT_EQ(options.size(), menu_line::count);
    EXPECT_EQ(options.front()[menu_option::state], MenuOptionState::no_validation);
    EXPECT_EQ(options.back()[menu_option::id], 600);
    EXPECT_EQ(options.back()[menu_option::text], std::string(39, 'T'));
}

TEST_F(EditingTools, AMenuKeepsWhatItsLinesShowAndNoMore) {
    MenuBuilder menu{"ITSMENU"};
    // OK builds the menu anew from its lines, so what a line does not show is lost: 1500 comes
    // back as 500, and greyed as normal.
    menu.option(1500, "Far").last_option().set(menu_option::state, MenuOptionState::greyed);
    menu.option(2, "Near").last_option().set(menu_option::state, MenuOptionState::no_validation);
    store(menu);
    panel().menu("ITSMENU");
    chooses(menu_id::edit_menu).clicks(on_field(editor::menu_dialog, "OK"));
    edit();
    const RecordView greyed = menu_def::option(session.menu, 0);
    EXPECT_EQ(greyed[menu_option::id], 500) << "three digits";
    EXPECT_EQ(greyed[menu_option::state], MenuOptionState::normal);
    const RecordView marked = menu_def::option(session.menu, 1);
    EXPECT_EQ(marked[menu_option::state], MenuOptionState::no_validation) << "shown by the mark";
    EXPECT_EQ(marked[menu_option::type], MenuOptionType{'o'});
    EXPECT_EQ(marked[menu_option::ownr_id], 0);
}

TEST_F(EditingTools, ANewToolbarIsSavedWithItsLineAndCanBeTakenOff) {
    chooses(menu_id::edit_toolbar);
    clicks_tool(tool_key::add_push_button).clicks(in_editor(4, 10));
    chooses(menu_id::save);
    edit();
    // The panel holds only the toolbar's name; the toolbar is stored as a panel of its own and is
    // looked up by that name.
    const Panel toolbar = stored_panel(stored_panel()[panel_def::toolbar_name]);
    EXPECT_EQ(toolbar[panel_def::height], 32);
    EXPECT_EQ(toolbar[panel_def::cell_width], 1);
    EXPECT_EQ(toolbar.fields().size(), 1u);
    ASSERT_EQ(toolbar.statics().size(), 1u);
    // Rows count from 0, so the line lies on the last of the toolbar's 32 rows.
    EXPECT_EQ(toolbar.statics()[0][static_def::row], 31);
    EXPECT_TRUE(toolbar.statics()[0][static_def::line_3d]);

    // Read while the toolbar is still there. Taking off its height of 32 lets the edit frame move
    // up by 8 rows.
    const int lowered = editor::read_window_def(editor::window_name::edit_frame)[window_def::row];
    chooses(menu_id::remove_toolbar);
    edit();
    EXPECT_TRUE(edited_panel()[panel_def::toolbar_name].empty());
    EXPECT_EQ(editor_window(editor::toolbar_edit_window), nullptr);
    EXPECT_EQ(editor::read_window_def(editor::window_name::edit_frame)[window_def::row], lowered - 8);
}

TEST_F(EditingTools, AStoredToolbarGrowsFromItsOwnHeight) {
    PanelBuilder bar{"BAR"};
    bar.cell(1, 1).size(1280, 48).with(panel_def::colr, colr::info);
    bar.label("\xC4").at(47, 0).size(1000, 1).with(static_def::type, StaticType::line);
    store(bar);
    panel().with(panel_def::toolbar_name, Name{"BAR"});
    // Four more on the stored 48 give 52, and the line has to move along from row 47 to 51.
    // Growing from the height of a new toolbar, 32, would give 36.
    user().does([] { editor::resize_toolbar_height(4); });
    chooses(menu_id::toolbar_options).presses(space).presses(enter);
    chooses(menu_id::save);
    edit();
    const Panel toolbar = stored_panel("BAR");
    EXPECT_EQ(toolbar[panel_def::height], 52);
    EXPECT_EQ(toolbar[panel_def::colr], colr::standard);
    ASSERT_EQ(toolbar.statics().size(), 1u);
    EXPECT_EQ(toolbar.statics()[0][static_def::row], 51);
    EXPECT_TRUE(toolbar.statics()[0][static_def::line_3d]);

    // 52 less 100 would be below zero, so the height is held at 1.
    user().does([] { editor::resize_toolbar_height(-100); });
    edit();
    EXPECT_EQ(editor::read_window_def(editor::toolbar_edit_window)[window_def::height], 1) << "never less";
}

TEST_F(EditingTools, AToolbarMadeLowerDoesNotScrollUnderTheWheel) {
    const Place toolbar = [] { return centre_of(editor_window(editor::toolbar_edit_window)); };
    chooses(menu_id::edit_toolbar);
    user().does([] { editor::resize_toolbar_height(-12); });
    // The wheel is turned twice, first with the pointer merely over the toolbar and then after a
    // click in it. Either way the window, now 32 - 12 = 20 high, must not be displaced.
    user().points_at(toolbar).turns_wheel(-2).clicks(toolbar).turns_wheel(-2);
    edit();
    const Window window = find_window(editor::toolbar_edit_window);
    EXPECT_EQ(window[window_def::height], 20);
    EXPECT_EQ(window[window_def::vert_disp], 0);
}

} // namespace
} // namespace wyn::test
