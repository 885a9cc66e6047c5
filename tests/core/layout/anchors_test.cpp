#include "core/text/text.h"
#include "tests/support/definitions.h"
#include "tests/support/library_test.h"
#include "wyn/records/repeat_ext.h"

namespace wyn::test {
namespace {

constexpr uint8_t moves_right = anchor_bit::right | anchor_bit::free_left;
constexpr uint8_t moves_down = anchor_bit::bottom | anchor_bit::free_top;

class Anchors : public LibraryTest {
protected:
    Anchors() {
        window_record().set(window_def::anchored, true);
        window_record().set(window_def::sbar_sw, ScrollBars::none);
        window_record().set(window_def::bor_type, WindowBorder::resizable);
    }

    void resize_by(int columns, int rows) {
        RECT frame;
        GetWindowRect(window_handle(), &frame);
        SetWindowPos(window_handle(), nullptr, 0, 0, frame.right - frame.left + 8 * columns,
                     frame.bottom - frame.top + 16 * rows, SWP_NOMOVE | SWP_NOZORDER);
        dispatch_waiting_messages();
    }

    // A bottom-anchored group of 100 rows, four in view, whose program asks for row 26 to come first and holds
    // ten rows from BLOCK-DISP on, at `rows` when it gives them (`nullptr`: they come from the group's file).
    void show_group_with_block(int block_disp, const Guarded* rows) {
        panel().entry("LINE").size(12, 1);
        panel().repeat({"LINE"}, 100, 4).with(repeat_def::anchor, anchor_bit::bottom);
        display();
        const RecordBuffer block{repeat_ext::layout};
        block.set(repeat_ext::block_sw, repeat_ext::data_at_pointers);
        if (rows) block.set(repeat_ext::field_ptr, rows->address());
        block.set(repeat_ext::block_disp, block_disp);
        block.set(repeat_ext::block_occs, 10);
        block.set(repeat_ext::disp_sw, repeat_ext::use_word);
        block.set(repeat_ext::new_disp, 26);
        ASSERT_EQ(call(Function::set_repeat_ext, block), rc::ok);
    }
};

TEST_F(Anchors, ControlsFollowAResize) {
    panel().entry("WIDE").at(1, 2).size(20).with(field_def::anchor, anchor_bit::right);
    panel().entry("TALL").at(3, 2).size(20, 2).with(field_def::anchor, anchor_bit::bottom);
    panel().button("OK", key::enter).at(20, 45).with(field_def::anchor, moves_right | moves_down);
    display();
    const HWND button = control("OK");
    const RECT wide = rectangle("WIDE");
    const RECT ok = rectangle("OK");

    resize_by(10, 3);
    EXPECT_EQ(field_definition(id_of("WIDE"))[field_def::width], 300);
    EXPECT_EQ(field_definition(id_of("TALL"))[field_def::height], 50);
    EXPECT_EQ(rectangle("WIDE").right, wide.right + 80);
    EXPECT_EQ(rectangle_of(button).left, ok.left + 80);
    EXPECT_EQ(rectangle_of(button).top, ok.top + 48);

    resize_by(-40, 0);
    EXPECT_EQ(field_definition(id_of("WIDE"))[field_def::width], 10);
    EXPECT_EQ(field_definition(id_of("TALL"))[field_def::height], 50);
}

TEST_F(Anchors, ControlsFollowTheFrameThatTheUserSizes) {
    panel().entry("WIDE").at(1, 2).size(20).with(field_def::anchor, anchor_bit::right);
    panel().button("OK", key::enter).at(20, 45).with(field_def::anchor, moves_right | moves_down);
    // Where no window manager draws the frame, it has no edges for the mouse: the user sizes it from the system menu.
    user().presses(alt + space).presses(Key{'S'}).presses(right_arrow, 11).presses(enter);
    user().presses(alt + space).presses(Key{'S'}).presses(down_arrow, 5).presses(enter);
    user().clicks(on("OK"));
    EXPECT_EQ(converse(), key::enter);
    EXPECT_EQ(field_definition(id_of("WIDE"))[field_def::width], 300);
    EXPECT_EQ(field_definition(id_of("OK"))[field_def::col], 55);
    EXPECT_EQ(field_definition(id_of("OK"))[field_def::row], 22);
}

TEST_F(Anchors, ADrawnFieldAndAGroupMoveWithoutLosingTheirPlacesInTheData) {
    panel().custom("TOTAL").at(5, 2).with(field_def::anchor, moves_down);
    panel().custom("FIXED").at(7, 2);
    panel().group({"TOTAL"}).at(5, 2).size(20, 1).with(group_def::anchor, moves_down | anchor_bit::right);
    display();
    resize_by(2, 4);

    const std::vector<RecordBuffer> fields = all_definitions(Function::get_next_field_def, field_def::layout);
    EXPECT_EQ(words_of(fields, field_def::row), (std::vector{7, 9}));
    EXPECT_EQ(words_of(fields, field_def::fld_num), (std::vector{1, 2}));
    EXPECT_EQ(words_of(fields, field_def::tab_num), (std::vector{2, 1}));
    EXPECT_EQ(words_of(fields, field_def::group_id), (std::vector{0, 1}));
    EXPECT_EQ(group_definition(1)[group_def::row], 9);
    EXPECT_EQ(group_definition(1)[group_def::width], 220);
    EXPECT_EQ(panel_definition("MAIN")[panel_def::prog_cnt], 2);
}

// Where the program keeps no data for a field, the library holds its value. A field that moves keeps it.
TEST_F(Anchors, ADrawnFieldThatMovesKeepsTheValueTheLibraryHoldsForIt) {
    panel().custom("NOTE").at(2, 2).length(4).with(field_def::anchor, moves_right);
    data().set(converse_data::field_len, 0);
    display();
    RecordBuffer request{field_def::layout};
    request.set(field_def::name, "NOTE");
    request.assign(field_def::initial_val, "kept");
    request.fit_variable_part();
    ASSERT_EQ(call(Function::display_field, request), rc::ok);

    resize_by(5, 0);
    EXPECT_EQ(field_definition(id_of("NOTE"))[field_def::col], 7);
    request.assign(field_def::initial_val, "????");
    ASSERT_EQ(call(Function::get_field_data, request), rc::ok);
    EXPECT_EQ(request[field_def::initial_val], "kept");
}

TEST_F(Anchors, ARepeatGroupShowsMoreRowsOfTheSameData) {
    panel().entry("LINE").size(12, 1);
    panel().repeat({"LINE"}, 100, 4).with(repeat_def::anchor, anchor_bit::bottom);
    set_value("LINE", "eighth", 8);
    display();
    resize_by(0, 4);
    display();
    EXPECT_EQ(repeat_definition(1)[repeat_def::vert_vis], 8);
    EXPECT_EQ(repeat_definition(1)[repeat_def::vert_occ], 100);
    EXPECT_EQ(panel_definition("MAIN")[panel_def::prog_cnt], 100);
    EXPECT_EQ(text_of(control("LINE", 8)), "eighth");
}

TEST_F(Anchors, ARepeatGroupThatShowsMoreRowsClaimsNoMoreProgramData) {
    panel().entry("LINE").size(12, 1);
    panel().repeat({"LINE"}, 6, 4).with(repeat_def::anchor, anchor_bit::bottom);
    display();
    resize_by(0, 4);
    display();
    EXPECT_EQ(repeat_definition(1)[repeat_def::vert_occ], 6);
    EXPECT_EQ(panel_definition("MAIN")[panel_def::prog_cnt], 6);
    EXPECT_EQ(panel_definition("MAIN")[panel_def::prog_len], 60);
}

// Only a group without a height has no rows to reckon from. One of a negative height follows the width all the same.
TEST_F(Anchors, ARepeatGroupOfANegativeHeightStillStretchesAcross) {
    panel().entry("LINE").size(12, 1);
    panel().repeat({"LINE"}, 6, 4).with(repeat_def::height, -10).with(repeat_def::anchor, anchor_bit::right);
    display();
    const int width = repeat_definition(1)[repeat_def::width];
    resize_by(10, 0);
    EXPECT_EQ(repeat_definition(1)[repeat_def::width], width + 100);
}

// The rows that would fit below the table's last one would show, and take, what the program keeps after it.
TEST_F(Anchors, ARepeatGroupGrowsNoRowsBeyondItsTable) {
    panel().entry("LINE").size(12, 1);
    panel().repeat({"LINE"}, 6, 4).with(repeat_def::anchor, anchor_bit::bottom);
    panel().entry("AFTER").at(20, 2);
    set_value("AFTER", "after");
    display();
    resize_by(0, 4);
    display();
    const int rows = repeat_definition(1)[repeat_def::vert_vis];
    EXPECT_EQ(rows, 6);
    for (int row = 1; row <= rows; ++row) EXPECT_NE(text_of(control("LINE", row)), "after");
}

// Rows that the program supplies in a block of its own may be fewer than a grown group shows. A converse asked
// to start past the last of them starts on the last.
TEST_F(Anchors, ARowAskedForPastTheEndOfAGrownGroupIsItsLastRow) {
    panel().entry("LINE").size(12, 1);
    panel().repeat({"LINE"}, 6, 4).with(repeat_def::anchor, anchor_bit::bottom);
    display();
    const Guarded rows{std::string(6 * 12, ' ')};
    const RecordBuffer block{repeat_ext::layout};
    block.set(repeat_ext::block_sw, repeat_ext::data_at_pointers);
    block.set(repeat_ext::field_ptr, rows.address());
    block.set(repeat_ext::block_occs, 6);
    ASSERT_EQ(call(Function::set_repeat_ext, block), rc::ok);
    resize_by(0, 4);
    display();
    ASSERT_GT(repeat_definition(1)[repeat_def::vert_vis], repeat_definition(1)[repeat_def::vert_occ]);
    data().set(converse_data::next_fld_id, id_of("LINE"));
    data().set(converse_data::next_occurs, 12);
    user().types("x").presses(enter);
    EXPECT_EQ(converse(), key::enter);
    EXPECT_EQ(data()[converse_data::last_occurs], 6);
    const int row_length = field_definition(id_of("LINE"))[field_def::prog_len];
    EXPECT_EQ(rows.text().find('x'), size_t(5 * row_length));
}

TEST_F(Anchors, ALongerViewStaysInsideTheProgramsBlockOrAsksForAnother) {
    const Guarded rows{std::string(100, 'x')};
    show_group_with_block(20, &rows);

    resize_by(0, 3);
    EXPECT_EQ(repeat_definition(1)[repeat_def::vert_disp], 23);
    user().does([&] { resize_by(0, 5); });
    EXPECT_EQ(converse(), key::more);
}

// BLOCK-DISP -1 says that the program has no block in hand. A longer view asks for one and stays where it was.
TEST_F(Anchors, ALongerViewWithNoBlockInHandStaysWhereItWas) {
    const Guarded rows{std::string(100, 'x')};
    show_group_with_block(-1, &rows);

    resize_by(0, 3);
    EXPECT_EQ(repeat_definition(1)[repeat_def::vert_disp], 26);
}

// A block without a field pointer holds no rows of the program's: they come from the group's file.
TEST_F(Anchors, AViewIsKeptInsideOnlyABlockThatTheProgramHoldsItsRowsIn) {
    show_group_with_block(20, nullptr);

    resize_by(0, 3);
    EXPECT_EQ(repeat_definition(1)[repeat_def::vert_disp], 26);
}

TEST_F(Anchors, ASubpanelsWindowIsStretchedAndHiddenWithItsContainer) {
    Conversation inner{"INNER"};
    inner.panel().size(24, 6).with(panel_def::win_bor_type, WindowBorder::none).label("Inside");
    ASSERT_EQ(create_file("app.pan"), rc::ok);
    ASSERT_EQ(inner.panel().write(), rc::ok);
    FieldBuilder& field = panel().with(panel_def::container).add_field(ControlKind::subpanel, "SUB");
    field.length(8).initial("INNER").with(field_def::prog_len, 0).with(field_def::anchor, anchor_bit::right);
    display();
    const RECT before = rectangle_of(inner.window_handle());
    resize_by(5, 0);
    EXPECT_EQ(rectangle_of(inner.window_handle()).right, before.right + 40);

    call_named(Function::activate_internal, "MAIN");
    const RecordBuffer definition = panel_definition("MAIN");
    for (const bool hide : {true, false}) {
        definition.set(panel_def::hide, hide);
        call(Function::set_panel_def, definition);
        EXPECT_EQ(IsWindowVisible(inner.window_handle()) == FALSE, hide);
    }
}

TEST_F(Anchors, APanelIsFittedOnceToAWindowOfAnotherSize) {
    window_record().set(window_def::width, 70);
    panel().with(panel_def::anchor_existing_window);
    panel().entry("WIDE").size(20).with(field_def::anchor, anchor_bit::right);
    display();
    display();
    EXPECT_EQ(field_definition(1)[field_def::width], 300);
}

} // namespace
} // namespace wyn::test
