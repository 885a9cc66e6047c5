/*
 * Tests how the library turns a plain panel into a grid when its definition is set with the grid
 * flag. A test adds headers and cells through the panel builder, then lays them out: the window
 * opens and the options travel in the panel's user data. The outcome is read back from the field
 * and repeat definitions, where a column is a pixel, since the fixture's cells are one pixel
 * large, and a width is in tenths of that. The drag tests look at the panel while the converse
 * still runs.
 */
#include "core/panels/edited_panel.h"
#include "tests/support/definitions.h"
#include "tests/support/library_test.h"
#include "tests/support/looks.h"

namespace wyn::test {
namespace {

using Pixels = std::vector<int>;

class GridPanel : public LibraryTest {
protected:
    GridPanel() { panel().cell(1, 1).size(400, 200); }

    // Neighbours are placed one column apart whatever their widths, because the layout moves them.
    // With headers a cell is only 5 wide, so a cell that comes out at 80 has taken that from its
    // header.
    void add_columns(const Pixels& widths, bool with_headers = true) {
        int col = 0;
        for (const int width : widths) {
            const std::string number = std::to_string(++col);
            if (with_headers) panel().button("Head" + number, 1000 + col).at(0, col).size(width);
            panel()
                .entry("CELL" + number)
                .at(50, col)
                .size(with_headers ? 5 : width)
                .with(field_def::bor_type, Border::none);
        }
    }

    // Options and grid flag go in with one call, which lays the panel out. A failed assertion
    // leaves only this function; the test itself goes on.
    void lay_out(std::string_view options) {
        open();
        RecordBuffer definition = panel_definition("MAIN");
        definition.assign(panel_def::user_data, options);
        definition.set(panel_def::grid, true);
        ASSERT_EQ(call(Function::set_panel_def, definition), rc::ok);
    }

    static std::vector<RecordBuffer> fields_of_kind(ControlKind kind) {
        std::vector<RecordBuffer> fields = all_definitions(Function::get_next_field_def, field_def::layout);
        // A repeated cell is listed once for each row. Only its first occurrence stays, which
        // gives one record for each column.
        std::erase_if(fields, [&](const RecordBuffer& field) {
            return field[field_def::ctrl_type] != kind || field[field_def::occurrence] > 1;
        });
        return fields;
    }
    static std::vector<RecordBuffer> cells() { return fields_of_kind(ControlKind::entry); }
    static std::vector<RecordBuffer> dividers() { return fields_of_kind(ControlKind::image); }
};

TEST_F(GridPanel, ColumnsTakeTheirHeadersWidthsHoweverOftenTheyAreLaidOut) {
    add_columns({80, 120, 60});
    // An option written without a value is no option: the comma is not a row count or a width. Where the text holds
    // an option's name twice, the first gives its value.
    for (const char* options : {"{rc=500}", "", "{rc=,dw=,dh=}", "{rc=500,xrc=7}"}) {
        lay_out(options);
        // Dividers are 2 wide here: the second column starts at 80 + 2 = 82, the third at 82 + 120
        // + 2 = 204, and the last divider stands at 204 + 60 = 264.
        EXPECT_EQ(words_of(cells(), field_def::col), (Pixels{0, 82, 204}));
        EXPECT_EQ(words_of(cells(), field_def::width), (Pixels{800, 1200, 600}));
        EXPECT_EQ(words_of(cells(), field_def::row), (Pixels{26, 26, 26}));
        EXPECT_EQ(words_of(dividers(), field_def::col), (Pixels{80, 202, 264}));
        const RecordBuffer repeat = repeat_definition(1);
        EXPECT_EQ(repeat[repeat_def::width], 3160);
        EXPECT_EQ(repeat[repeat_def::vert_occ], 500);
        EXPECT_EQ(repeat[repeat_def::vert_vis], 9);
        EXPECT_TRUE(panel_definition("MAIN")[panel_def::vertical_scroll_repeat]);
    }
}

TEST_F(GridPanel, OptionsLeaveOutTheHeadersAndDividersAndAWideGridDoesNotWrap) {
    add_columns({3000, 3000}, false);
    lay_out("hd=n,sz=n,dw=10");
    EXPECT_EQ(words_of(cells(), field_def::col), (Pixels{0, 3010}));
    EXPECT_EQ(words_of(cells(), field_def::row), (Pixels{0, 0}));
    EXPECT_TRUE(dividers().empty());
    // Two columns of 30000 tenths exceed what a signed word holds, so the width stops at 32767
    // instead of wrapping round.
    EXPECT_EQ(repeat_definition(1)[repeat_def::width], INT16_MAX);
}

TEST_F(GridPanel, EveryOneOfManyColumnsRepeats) {
    // Parentheses give sixty columns of width 4; braces would give two, of 60 and 4.
    add_columns(Pixels(60, 4));
    lay_out("rc=2");
    EXPECT_EQ(repeat_definition(1)[repeat_def::fld_cnt], 60);
    std::vector<RecordBuffer> second_row = all_definitions(Function::get_next_field_def, field_def::layout);
    std::erase_if(second_row, [](const RecordBuffer& field) { return field[field_def::occurrence] != 2; });
    EXPECT_EQ(second_row.size(), 60u);
}

// The colour that marks a panel in the editor: with no editor open, the panel's own size holds.
TEST_F(GridPanel, APanelInTheWindowsColourTakesItsOwnHeightWithoutTheEditor) {
    add_columns({80, 120});
    open();
    Pixels heights;
    for (const uint8_t colour : {uint8_t{0}, edit_time_colour}) {
        RecordBuffer definition = panel_definition("MAIN");
        definition.set(panel_def::colr, colour);
        definition.set(panel_def::grid, true);
        ASSERT_EQ(call(Function::set_panel_def, definition), rc::ok);
        heights.push_back(repeat_definition(1)[repeat_def::height]);
    }
    // Two heights of zero would be equal as well.
    EXPECT_GT(heights[0], 0);
    EXPECT_EQ(heights[1], heights[0]);
}

TEST_F(GridPanel, APanelOfLargerCellsIsNoGrid) {
    panel().cell(8, 16).size(40, 10);
    add_columns({8});
    lay_out("");
    EXPECT_FALSE(panel_definition("MAIN")[panel_def::grid]);
    EXPECT_TRUE(dividers().empty());
}

TEST_F(GridPanel, DraggingADividerResizesItsColumnWithoutEndingTheConverse) {
    add_columns({80, 120});
    lay_out("rc=1,dw=4");
    const auto at = [&](int x) { return Place{[=, this] { return on_screen(window_handle(), {x, 10}); }}; };
    user().drags(at(80), at(110)).does([&] { EXPECT_EQ(rectangle("CELL2").left, 114); });
    // The first drag widened column one by 30, so the second divider now stands at 114 + 120 =
    // 234. Its target, 20, lies left of the column's start at 114, and the width stops at one
    // pixel, stored as 10.
    user().drags(at(234), at(20)).presses(escape);
    EXPECT_EQ(converse(), key::escape);
    EXPECT_EQ(words_of(cells(), field_def::width), (Pixels{1100, 10}));
}

// Fields that the library draws itself have no control to move, so the window is drawn again after the drag.
TEST_F(GridPanel, ADraggedColumnOfDrawnFieldsIsDrawnAgainWhereItNowLies) {
    const COLORREF red = RGB(255, 0, 0), blue = RGB(0, 0, 255);
    const auto drawn = [&](std::string_view name, int row, int col, int width, COLORREF ground) {
        panel()
            .custom(name)
            .at(row, col)
            .size(width)
            .display_only()
            .with(field_def::bor_type, Border::none)
            .with(field_def::colr, define_colour(RGB(0, 0, 0), ground));
    };
    drawn("HEAD1", 0, 1, 80, red);
    drawn("HEAD2", 0, 2, 120, blue);
    drawn("CELL1", 50, 1, 5, red);
    drawn("CELL2", 50, 2, 5, blue);
    lay_out("rc=1,dw=4");
    const auto at = [&](int x) { return Place{[=, this] { return on_screen(window_handle(), {x, 8}); }}; };
    // Before the drag x = 100 lay in the blue header, which began at 84. The red one, now 110
    // wide, covers it.
    user().drags(at(80), at(110)).does([&] { EXPECT_EQ(pixel_at(window_handle(), 100, 8), red); });
    user().presses(escape);
    EXPECT_EQ(converse(), key::escape);
}

} // namespace
} // namespace wyn::test
