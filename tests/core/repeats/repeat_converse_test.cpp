/*
 * Runs whole converses over repeat groups and checks where the cursor ends, which occurrence each
 * edit reaches and which rows are on the screen. A test builds a panel, queues keys, clicks and
 * checks through user(), and then calls converse, which plays them. Results are read from the
 * converse data, from the program's field area and from the controls. A second converse in a test
 * goes on with the panel, data and scroll position that the first one left, so the blocks cannot
 * change places.
 */
#include "core/panels/current.h"
#include "core/repeats/repeat_groups.h"
#include "core/window_table/unit_converters.h"
#include "tests/core/repeats/table_test.h"
#include "tests/support/looks.h"

#include <optional>

namespace wyn::test {
namespace {

class RepeatConverse : public TableTest {
protected:
    // As "QTY 12": the field that the cursor was in when the converse returned.
    std::string last_place() {
        // A field outside a repeat group has occurrence 0, as in "AFTER 0".
        return std::string{trimmed(data()[converse_data::last_field])} + ' ' +
               std::to_string(data()[converse_data::last_occurs]);
    }

    // A one-field text group of three rows, with the converse asked to start in the second row at the given column.
    void start_in_the_second_row_of_lines(std::optional<RepeatTabbing> tabbing, int column) {
        // With blank_first off, the place where a typed character lands in the text tells the
        // column that the cursor started in.
        panel().custom("LINE").at(2, 2).length(10).size(12, 2).with(field_def::blank_first, YesNo::no);
        auto& group = panel().repeat({"LINE"}, 3, 3);
        if (tabbing) group.with(repeat_def::tab_sw, *tabbing);
        display();
        // The occurrence for the second row is looked up after display, when the current panel has
        // its occurrences. The column counts within the field, from 0.
        data().set(converse_data::next_fld_id, repeat_field_at(current.panel.repeat(1), id_of("LINE"), 2).id());
        data().set(converse_data::row_col_sw, row_col::column_in_field);
        data().set(converse_data::cursor_col, column);
    }
};

TEST_F(RepeatConverse, ArrowsScrollAtTheEdgesAndEditsGoToTheirOccurrence) {
    table(6, 3);
    fill_rows(6);
    // Four steps down from ITEM 1 reach ITEM 5, for which a group that shows three rows has to
    // scroll by two. The edit then belongs to QTY 5, not to QTY 3, which stood in the same row of
    // the screen at the start.
    user().presses(down_arrow, 4).presses(tab).types("42").presses(enter);
    converse();
    EXPECT_EQ(last_place(), "QTY 5");
    EXPECT_EQ(value_of("QTY", 5), "042");
    EXPECT_EQ(value_of("QTY", 3), "000");
    EXPECT_EQ(item_on_screen(1), item_name(3));

    // Five steps are more than there are rows left, so the cursor has to stop at the last one.
    user().presses(down_arrow, 5).presses(enter);
    converse();
    EXPECT_EQ(last_place(), "ITEM 6");

    // Nine steps up from row 6 would likewise pass row 1, and the group scrolls back with them.
    user().presses(tab).presses(up_arrow, 9).presses(enter);
    converse();
    EXPECT_EQ(last_place(), "ITEM 1");
    EXPECT_EQ(item_on_screen(3), item_name(3));
}

TEST_F(RepeatConverse, DownColumnsKeepsTheColumnAndSkipsRowsThatTakeNoInput) {
    table(6, 3).with(repeat_def::hor_shift, repeat_def::down_columns);
    // With two type bytes to a row, this skips rows 1 and 2 and makes rows 3 and 4 output. From
    // QTY 1 the first step goes to QTY 2 and the second to QTY 5.
    fill_bytes(slice(type_area(), 2 * 2, 2 * 2), 'o');
    user().presses(tab).presses(down_arrow, 2).presses(enter);
    converse();
    EXPECT_EQ(last_place(), "QTY 5");
}

TEST_F(RepeatConverse, TheRowsOfADisabledGroupTakeNoInput) {
    table(3, 3).with(repeat_def::disabled);
    panel().entry("NOTE").at(10, 2).picture("X(4)").size(6, 2);
    fill_rows(3);
    // No key moves the cursor first: the text reaches NOTE only because the converse passes over
    // the group.
    user().types("ab").presses(enter);
    converse();
    EXPECT_EQ(value_of("NOTE"), "ab  ");
    EXPECT_EQ(value_of("ITEM", 1), item_name(1));
}

TEST_F(RepeatConverse, PagingStopsAtTheLastFullPageAndMovesTheBar) {
    add_scroll_bar(table(12, 5));
    fill_rows(12);
    // Pages of five would lead from row 1 to 6, 11 and 16. The last full page starts at 12 - 5 + 1
    // = 8, and there the bar stands at 100.
    user().types("first").presses(page_down, 3).presses(enter);
    converse();
    EXPECT_EQ(value_of("ITEM", 1), "first ");
    // Row 6 came to the place on the screen where "first" was typed, and must not receive it.
    EXPECT_EQ(value_of("ITEM", 6), item_name(6));
    EXPECT_EQ(item_on_screen(1), item_name(8));
    EXPECT_EQ(GetScrollPos(control("BAR"), SB_CTL), 100);
}

TEST_F(RepeatConverse, TheWheelScrollsTheRowsOfTheGroupWithTheCursorAndNotTheWindow) {
    add_scroll_bar(table(12, 3));
    fill_rows(12);
    panel().size(30, 30);
    window_record().set(window_def::bor_type, WindowBorder::main);
    // The window shows 10 of its 30 rows and so could scroll too, which makes the zero
    // displacement at the end a real check.
    window_record().set(window_def::height, 10);
    window_record().set(window_def::tot_height, 30);
    // Between the columns: a control under the pointer may keep the wheel to itself.
    user().points_at(on_cell(4, 10)).turns_wheel(-2).does([&] { EXPECT_EQ(item_on_screen(1), item_name(3)); });
    user().turns_wheel(1).presses(enter);
    converse();
    EXPECT_EQ(item_on_screen(1), item_name(2));
    // Reads the definition back first, as the record still holds what the test put into it.
    call(Function::get_window_def, window_record());
    EXPECT_EQ(window_record()[window_def::vert_disp], 0);
}

TEST_F(RepeatConverse, TheScrollBarSavesTheEditToTheRowItWasTypedIn) {
    add_scroll_bar(table(12, 3));
    fill_rows(12);
    // The cursor stays in the field while the bar is moved, so the edit must be saved by the
    // scroll and not by leaving the field. A page of three rows then puts row 4 where row 1 was,
    // with the cursor in it.
    user().types("typed").does(
        [&] { PostMessageA(window_handle(), WM_VSCROLL, SB_PAGEDOWN, reinterpret_cast<LPARAM>(control("BAR"))); });
    user().presses(enter);
    converse();
    EXPECT_EQ(value_of("ITEM", 1), "typed ");
    EXPECT_EQ(value_of("ITEM", 4), item_name(4));
    EXPECT_EQ(item_on_screen(1), item_name(4));
    EXPECT_EQ(last_place(), "ITEM 4");
}

TEST_F(RepeatConverse, ALibraryDrawnFieldIsSavedBeforeAScrollOnlyWhenItWasChanged) {
    // The picture shows one decimal fewer than the program has.
    FieldBuilder& rate = panel().custom("RATE").at(2, 2).picture("9.9").size(6, 2).with(field_def::prog_len, 3);
    rate.with(field_def::own_prog_len).with(field_def::own_prog_dec).with(field_def::prog_dec, 2);
    add_scroll_bar(panel().repeat({"RATE"}, 3, 1));
    // Three rows of three digits with two decimals: 1.23, 4.56 and 7.89.
    copy_padded(field_area(), "123456789");
    // The bar's handle is looked up when the step runs, since nothing is displayed yet when the
    // script is written.
    const auto scroll = [&] {
        PostMessageA(window_handle(), WM_VSCROLL, SB_LINEDOWN, reinterpret_cast<LPARAM>(control("BAR")));
    };
    user().does(scroll).types("0.5").does(scroll).presses(enter);
    converse();
    // Row 1 was shown as 1.2 and would become 120 if it were saved unchanged. Row 2 takes 0.5 as
    // 050, and row 3 was not touched.
    EXPECT_EQ(as_text(field_area()), "123050789");
}

TEST_F(RepeatConverse, AnEditSavedBeforeAScrollIsFormattedForAProgramThatKeepsItsNumbersSo) {
    panel().with(panel_def::format_nums, YesNo::no);
    panel().entry("AMOUNT").at(2, 2).picture("Z,ZZ9.99").size(10, 2).with(field_def::prog_len, 8);
    add_scroll_bar(panel().repeat({"AMOUNT"}, 6, 2));
    user().types("7.5").does(
        [&] { PostMessageA(window_handle(), WM_VSCROLL, SB_PAGEDOWN, reinterpret_cast<LPARAM>(control("BAR"))); });
    user().presses(enter);
    converse();
    // The edit comes back in the eight places of the picture, not as bare digits.
    EXPECT_EQ(value_of("AMOUNT", 1), "    7.50");
}

TEST_F(RepeatConverse, TextsScrollSidewaysByTheirPageStep) {
    panel().custom("LINE").at(2, 2).length(20).size(8, 2);
    panel().add_field(ControlKind::horizontal_scroll_bar, "ACROSS").at(8, 2).size(10, 1).display_only();
    panel()
        .repeat({"LINE"}, 2, 2)
        .size(10, 7)
        .with(repeat_def::hor_shift, 8)
        .with(repeat_def::hor_bar_id, id_of("ACROSS"));
    const auto page_right = [&] {
        PostMessageA(window_handle(), WM_HSCROLL, SB_PAGERIGHT, reinterpret_cast<LPARAM>(control("ACROSS")));
    };
    user().does(page_right).presses(enter);
    converse();
    EXPECT_EQ(definition()[repeat_def::hor_disp], 8);

    user().does(page_right).does(page_right).presses(enter);
    converse();
    // From 8, two more steps of 8 would reach 24. The limit is 19, which leaves the last of the 20
    // characters in view.
    EXPECT_EQ(definition()[repeat_def::hor_disp], 19);
    EXPECT_EQ(GetScrollPos(control("ACROSS"), SB_CTL), 100);
}

// Only a converse that starts in the group begins at the first character shown.
TEST_F(RepeatConverse, TabbingIntoTextsScrolledSidewaysStartsAtTheirBeginning) {
    panel().entry("BEFORE").at(0, 2).length(4);
    panel().custom("LINE").at(2, 2).length(20).size(8, 2).with(field_def::blank_first, YesNo::no);
    panel().repeat({"LINE"}, 2, 2).with(repeat_def::hor_shift, 8).with(repeat_def::hor_disp, 8);
    user().presses(tab).types("x").presses(enter);
    converse();
    // Had the cursor started at the first character shown, the x would stand behind eight blanks.
    EXPECT_EQ(value_of("LINE", 1), padded("x", 20));
}

TEST_F(RepeatConverse, AScrollKeyThatReturnsLeavesTheCursorInTheRowItScrolled) {
    panel().entry("BEFORE").at(0, 2).length(4);
    panel().custom("LINE").at(2, 2).length(20).size(8, 2);
    panel().repeat({"LINE"}, 2, 2).with(repeat_def::hor_shift, 8);
    panel().control_keys({key::ctrl_right});
    configure("NCS", "1");
    user().clicks(on("LINE", 2)).presses(ctrl + right_arrow);
    // The key scrolls and ends the converse as well, so both effects are checked: the displacement
    // is 8, and the cursor is still in LINE.
    EXPECT_EQ(converse(), key::ctrl_right);
    EXPECT_EQ(definition()[repeat_def::hor_disp], 8);
    EXPECT_EQ(data()[converse_data::next_field], Name{"LINE"});
}

TEST_F(RepeatConverse, ComingBackToTheFirstRowStartsAtTheBeginningOfItsText) {
    // The program asks for column 3 of the second row, but the x must land at the start of the
    // first. The test below asks for the same place with all_rows and gets it.
    start_in_the_second_row_of_lines(std::nullopt, 3);
    user().types("x").presses(enter);
    converse();
    EXPECT_EQ(value_of("LINE", 1), "x         ");
    EXPECT_EQ(value_of("LINE", 2), "          ");
}

// Only a group that tabs one row takes the cursor back to the row it left; any other keeps the program's column.
TEST_F(RepeatConverse, TheCursorStartsAtTheColumnThatTheProgramPutsItIn) {
    start_in_the_second_row_of_lines(RepeatTabbing::all_rows, 3);
    user().types("x").presses(enter);
    converse();
    EXPECT_EQ(value_of("LINE", 2), "   x      ");
}

// Only the last move decides whether the step hears of a click; an earlier one does not hold the cursor back.
TEST_F(RepeatConverse, DownFromTheLastRowGoesOnBelowAfterMovesBetweenRows) {
    table(3, 3);
    panel().entry("AFTER").at(12, 2).length(4);
    panel().with(panel_def::curs_in_fld, CursorInField::vertical);
    // Two steps reach row 3, and the third finds no further row, as the group has none hidden, and
    // goes on to AFTER.
    user().presses(down_arrow, 3).presses(enter);
    converse();
    EXPECT_EQ(last_place(), "AFTER 0");
}

// The bar stands after the rows in the tab order and takes input, but it is no row to go down into.
TEST_F(RepeatConverse, DownFromTheLastRowScrollsPastTheGroupsOwnScrollBar) {
    RepeatBuilder& repeat = table(6, 3);
    panel().scroll_bar("BAR").at(2, 20).size(2, 6).with(field_def::output, Protection::none);
    repeat.scroll_bar("BAR");
    fill_rows(6);
    // The third step must scroll by one row to ITEM 4. Taking the bar for the next field below
    // would leave the group where it was.
    user().presses(down_arrow, 3).types("x").presses(enter);
    converse();
    EXPECT_EQ(last_place(), "ITEM 4");
    EXPECT_EQ(value_of("ITEM", 4).front(), 'x');
    EXPECT_EQ(item_on_screen(1), item_name(2));
}

// The walks over a group do not depend on where its first column stands among the fields.
TEST_F(RepeatConverse, ColumnsListedAgainstTheirOrderOnThePanelAllScroll) {
    panel().entry("ITEM").at(2, 2).picture("X(6)").size(8, 2);
    panel().entry("QTY").at(2, 12).picture("ZZ9").size(5, 2);
    // QTY is listed first although ITEM comes before it on the panel, so a walk that began at the
    // first listed column and only went forward would miss ITEM.
    panel().repeat({"QTY", "ITEM"}, 6, 3);
    fill_rows(6);
    user().presses(page_down).presses(enter);
    converse();
    EXPECT_EQ(item_on_screen(1), item_name(4));
}

TEST_F(RepeatConverse, AHeldHighlightFollowsTheCursorAndStaysWhenItLeaves) {
    panel().custom("A").at(2, 2).length(4).size(6, 1).with(field_def::bor_type, Border::none);
    panel().custom("B").at(2, 10).length(4).size(6, 1).with(field_def::bor_type, Border::none);
    panel().group({"A", "B"}).at(2, 2).size(14, 1).with(group_def::select_type, SelectType::colour_hold);
    panel().repeat({"A", "B"}, 9, 3);
    panel().entry("AFTER").at(12, 2).length(4);
    const auto highlighted_rows = [&] {
        std::string rows;
        for (int row = 1; row <= 3; ++row) {
            // Looks at B although the cursor is in A, which shows that the colour covers the whole
            // row. The point lies near the right edge, away from the short text.
            const RECT place = rectangle("B", row);
            rows +=
                pixel_at(window_handle(), place.right - 4, place.top + 8) == GetSysColor(COLOR_HIGHLIGHT) ? 'x' : '.';
        }
        return rows;
    };
    user().presses(down_arrow).does([&] { EXPECT_EQ(highlighted_rows(), ".x."); });
    // Three steps from row 2 go to row 3 and then scroll twice, so the highlight stays in the
    // third row of the screen. The two tabs go through B to AFTER.
    user().presses(down_arrow, 3).presses(tab, 2).presses(enter);
    converse();
    EXPECT_EQ(last_place(), "AFTER 0");
    EXPECT_EQ(highlighted_rows(), "..x");
}

// A tabbing type, the number of tabs pressed from ITEM 1 and the place where they must end,
// written as last_place gives it.
struct TabCase {
    RepeatTabbing tabbing;
    int tabs;
    const char* place;
};

class RepeatTabs : public RepeatConverse, public testing::WithParamInterface<TabCase> {};

TEST_P(RepeatTabs, GoAsFarAsTheTabbingTypeSays) {
    table(3, 2).with(repeat_def::tab_sw, GetParam().tabbing);
    panel().entry("AFTER").at(12, 2).length(4);
    user().presses(tab, GetParam().tabs).presses(enter);
    converse();
    EXPECT_EQ(last_place(), GetParam().place);
}

// The table has three rows of two columns and shows two. One row is left after 2 tabs and the
// visible rows after 2 * 2 = 4. All rows take 3 * 2 = 6, so the fifth tab is still in QTY 3, on a
// row that had to be scrolled into view.
INSTANTIATE_TEST_SUITE_P(Types, RepeatTabs,
                         testing::Values(TabCase{RepeatTabbing::one_row, 2, "AFTER 0"},
                                         TabCase{RepeatTabbing::visible_rows, 4, "AFTER 0"},
                                         TabCase{RepeatTabbing::all_rows, 5, "QTY 3"},
                                         TabCase{RepeatTabbing::all_rows, 6, "AFTER 0"}));

TEST_F(RepeatConverse, ComesBackToTheRowThatWasLeft) {
    table(6, 3);
    panel().entry("AFTER").at(12, 2).length(4);
    // QTY is the last column, so one tab leaves the group. Going back must lead to row 3, not to
    // the first or last row.
    user().clicks(on("QTY", 3)).presses(tab).presses(shift + tab).presses(enter);
    converse();
    EXPECT_EQ(last_place(), "QTY 3");
}

// The group's input passes over a hidden row that the program names, and stays in its column.
TEST_F(RepeatConverse, StartingOnAHiddenRowGoesOnToTheNextRowOfItsColumn) {
    table(4, 4);
    fill_rows(4);
    type_area()[2] = 'h'; // ITEM of row 2
    data().set(converse_data::next_fld_id, id_of("ITEM"));
    data().set(converse_data::next_occurs, 2);
    user().types("7").presses(enter);
    converse();
    // Going on by field instead of by row would have ended in QTY 2.
    EXPECT_EQ(last_place(), "ITEM 3");
    EXPECT_EQ(value_of("ITEM", 3), "7     ");
    EXPECT_EQ(value_of("ITEM", 2), item_name(2));
}

TEST_F(RepeatConverse, AControlledExitReportsTheFieldLeftAndTheNextOne) {
    table(6, 2);
    panel().field("ITEM").with(field_def::prog_ctrl, ProgramControl::on_exit);
    // Row 4 lies outside the two rows shown at first, so the group has to scroll before the cursor
    // can start there.
    data().set(converse_data::next_occurs, 4);
    user().presses(down_arrow);
    EXPECT_EQ(converse(), key::ctrl_field);
    EXPECT_EQ(last_place(), "ITEM 4");
    EXPECT_EQ(data()[converse_data::next_occurs], 5);

    // This converse starts from the next field that the first one reported, ITEM 5, and so the tab
    // leaves that field for QTY.
    user().presses(tab);
    EXPECT_EQ(converse(), key::ctrl_field);
    EXPECT_EQ(last_place(), "ITEM 5");
    EXPECT_EQ(data()[converse_data::next_fld_id], id_of("QTY"));
}

TEST_F(RepeatConverse, CheckBoxesFollowTheirOwnStateBytesThroughAScroll) {
    panel().check_box("PAID", "Paid").at(2, 2).size(10, 2);
    panel().repeat({"PAID"}, 4, 2);
    // One state for each of the four rows, with the two pages "yn" and "ny" unlike each other, so
    // that states carried over from the first page would show.
    const Guarded states{std::string_view{"ynny"}};
    open();
    call(Function::set_panel_states, states.address());
    user().presses(page_down).presses(enter);
    converse();
    EXPECT_EQ(as_text(field_area()), "ynny");
    EXPECT_EQ(states.text(), "ynny");
}

TEST_F(RepeatConverse, AnEmptyRowIsNeverFilledFromTheCopyOfAnother) {
    table(4, 2);
    panel().with(panel_def::v2_copy_program_data);
    fill_rows(2);
    user().presses(page_down).presses(enter);
    converse();
    // Rows 3 and 4 were left empty, and each must become blanks of its own, not the names of the
    // two rows that stood in the same places.
    EXPECT_EQ(value_of("ITEM", 3) + value_of("ITEM", 4), std::string(12, ' '));

    // Now row 1 is emptied while it is out of view. Its own copy still has the name, which comes
    // back when it is scrolled in.
    fill_bytes(slice(field_area(), 0, row_length), 0);
    user().presses(page_up).presses(enter);
    converse_on();
    EXPECT_EQ(value_of("ITEM", 1), item_name(1));
}

TEST_F(RepeatConverse, RowsDisplacedPastTheTableLeaveWhatLiesBehindItAlone) {
    table(4, 3);
    // As long as two rows, so it covers just the bytes that rows 5 and 6 would have if the table
    // went on.
    panel().entry("AFTER").at(12, 2).length(2 * row_length);
    fill_rows(4);
    // The zeros look like rows without data, so filling in the two missing rows would change them.
    const std::string after = 'a' + std::string(2 * row_length - 1, '\0');
    copy_padded(slice(field_area(), 4 * row_length), after);
    data().set(converse_data::disp_sw, DisplacementUse::repeat_position);
    // The displacement counts from 0, so 3 puts row 4 at the top and leaves the other two rows of
    // the screen without an occurrence.
    data().set(converse_data::next_vert, 3);
    user().presses(enter);
    converse();
    EXPECT_EQ(item_on_screen(1), item_name(4));
    EXPECT_EQ(item_on_screen(2), "");
    EXPECT_EQ(value_of("AFTER"), after);
}

TEST_F(RepeatConverse, ADisplacementBeforeTheFirstRowShowsTheFirstRows) {
    table(4, 3);
    fill_rows(4);
    data().set(converse_data::disp_sw, DisplacementUse::repeat_position);
    data().set(converse_data::next_vert, -3);
    data().set(converse_data::next_hor, -2);
    user().presses(enter);
    converse();
    EXPECT_EQ(item_on_screen(1), item_name(1));
    // The corrected displacements are also written back, so that the program does not hand in the
    // negative ones again.
    EXPECT_EQ(data()[converse_data::next_vert], 0);
    EXPECT_EQ(data()[converse_data::next_hor], 0);
}

// The program hears of the button pressed in place of the exit from the field, and of the row it lies in.
TEST_F(RepeatConverse, AnImmediateButtonAnswersForItsOwnRow) {
    panel().entry("NAME").at(1, 2).length(4).with(field_def::prog_ctrl, ProgramControl::on_exit);
    panel().button("Stop", key::f4).at(3, 2).size(8, 2).with(field_def::curs_skip, Usage::immediate_return);
    panel().repeat({"Stop"}, 3, 3);
    user().clicks(on("Stop", 2));
    // The click takes the cursor out of NAME, which alone would have answered with ctrl_field.
    EXPECT_EQ(converse(), key::f4);
    EXPECT_EQ(data()[converse_data::next_occurs], 2);
}

TEST_F(RepeatConverse, ScaledRowsLieOnAColumnOfTheirColour) {
    constexpr COLORREF green = RGB(0, 200, 0);
    panel().cell(1, 1).size(200, 100);
    window_record().set(window_def::cell_size, cell_units::small_font);
    window_record().set(window_def::div_width, 3);
    window_record().set(window_def::div_height, 3);
    // Hidden, so that the column alone is seen.
    FieldBuilder& item = panel().custom("ITEM").at(10, 10).length(1).size(60, 10);
    item.with(field_def::bor_type, Border::none).with(field_def::output, Protection::hidden);
    item.with(field_def::colr, define_colour(0, green));
    // Nine rows of height 10 with three shown: they fill rows 10 to 40 of the panel.
    panel().repeat({"ITEM"}, 9, 3).with(repeat_def::bor_type, Border::standard);
    display();
    // Column 40 lies within the field, which runs from 10 to 70. Rows 15 and 35 fall in the first
    // and third occurrence, and 45 is below the last one shown.
    const auto pixel_in_row = [&](int row) { return pixel_at(window_handle(), column_to_x(40), row_to_y(row)); };
    EXPECT_EQ(pixel_in_row(15), green);
    EXPECT_EQ(pixel_in_row(35), green);
    EXPECT_NE(pixel_in_row(45), green);
}

TEST_F(RepeatConverse, StoredValuesAreTheInitialValuesOfTheirRows) {
    RecordBuffer& record = table(3, 3).with(repeat_def::base_ids, words({1, 2})).record();
    // First the number of values for each column, 2 and 1, then their lengths, 3 and 3: ITEM gets
    // "one" and "two", QTY gets "007".
    const std::string values = words({2, 1, 3, 3}) + "onetwo" + "007";
    // The four bytes in front are the two base ids, and the values start right behind them.
    record.resize(Part::variable, 4 + values.size());
    copy_padded(repeat_def::source(record).part(Part::fixed), values);
    display();
    // Rows without a stored value get the usual blanks for ITEM and zeros for QTY.
    EXPECT_EQ(as_text(field_area()), "one   007two   000      000");
}

} // namespace
} // namespace wyn::test
