#include "core/converse_record/converse_record.h"
#include "tests/support/definitions.h"
#include "tests/support/library_test.h"
#include "wyn/records/name_def.h"
#include "wyn/records/value_tables.h"

namespace wyn::test {
namespace {

class PanelDisplay : public LibraryTest {
protected:
    // How many pixels of a row of cells differ from the window's background.
    int ink_in_row(int row, int cells = 12) {
        dispatch_waiting_messages();
        const COLORREF background = pixel_at(window_handle(), 400, 300);
        int count = 0;
        for (int y = row * 16; y < (row + 1) * 16; y += 2)
            for (int x = 0; x < cells * 8; x += 2) count += pixel_at(window_handle(), x, y) != background;
        return count;
    }

    static HWND show_small_panel(Name name, int col) {
        PanelBuilder small{name};
        small.size(10, 4).with(panel_def::col, col).button(name.text(), key::enter).size(6);
        EXPECT_EQ(small.define(), rc::ok);
        EXPECT_EQ(call_named(Function::display_panel, name), rc::ok);
        return reinterpret_cast<HWND>(field_definition(1)[field_def::handle]);
    }

    static Name windows_panel() {
        const RecordBuffer window{window_def::layout};
        call(Function::get_window_def, window);
        return window[window_def::panel_name];
    }
};

TEST_F(PanelDisplay, StaticsComeMoveAndGoOnADisplayedPanel) {
    panel().label("Hidden").at(7, 1).with(static_def::hidden);
    display();
    EXPECT_EQ(ink_in_row(7), 0);

    StaticBuilder label = StaticBuilder{"Customer"}.with(static_def::id, 9).at(4, 1);
    call(Function::set_static_def, label.record());
    EXPECT_GT(ink_in_row(4), 0);
    call(Function::set_static_def, label.at(1, 1).record());
    EXPECT_EQ(ink_in_row(4), 0);
    EXPECT_GT(ink_in_row(1), 0);
    call(Function::delete_static, label.record());
    EXPECT_EQ(ink_in_row(1), 0);
}

TEST_F(PanelDisplay, AStaticCanTakeTheWidthOfItsTextWhenDrawn) {
    panel().label("Customer").at(1, 1).size(1, 1).with(static_def::recalculate_width);
    panel().label("Customer").at(3, 1).size(1, 1);
    display();
    const auto width_at = [](int row) {
        StaticBuilder query{""};
        query.at(row, 1);
        EXPECT_EQ(call(Function::get_static_def, query.record()), rc::ok);
        return query.record()[static_def::width];
    };
    EXPECT_GT(width_at(1), 4 * tenths_per_cell);
    EXPECT_EQ(width_at(3), tenths_per_cell);
}

TEST_F(PanelDisplay, AGroupBoxIsErasedWithItsGroup) {
    panel().group().at(3, 2).size(8, 4).frame("Carrier");
    display();
    EXPECT_GT(ink_in_row(5), 0);
    call(Function::delete_group, group_definition(1));
    for (const int row : {2, 3, 5}) EXPECT_EQ(ink_in_row(row), 0);
}

TEST_F(PanelDisplay, OnlyAFirstDisplayDrawsTheStatics) {
    panel().label("Customer").at(1, 1);
    display();
    const HDC dc = GetDC(window_handle());
    BitBlt(dc, 0, 16, 200, 16, dc, 0, 200, SRCCOPY);
    ReleaseDC(window_handle(), dc);
    call_named(Function::display_panel, "MAIN");
    EXPECT_EQ(ink_in_row(1), 0);

    show_small_panel("OTHER", 30);
    call_named(Function::display_panel, "MAIN");
    EXPECT_GT(ink_in_row(1), 0);
    EXPECT_EQ(windows_panel(), Name{"MAIN"});
    EXPECT_EQ(call_named(Function::display_panel, "NONE"), rc::not_found);
}

TEST_F(PanelDisplay, ItemsMarkedOnTopCoverTheFields) {
    const auto blank_field = [this](const char* name, int row, int colour) -> FieldBuilder& {
        FieldBuilder& field = panel().custom(name).length(10).at(row, 1).size(10).display_only();
        return field.with(field_def::bor_type, Border::none).with(field_def::colr, colour);
    };
    blank_field("OVER-LABEL", 1, colr::highlight);
    blank_field("UNDER-LABEL", 3, colr::highlight);
    panel().label("Covered").at(1, 2).with(static_def::colr, colr::info);
    panel().label("On top").at(3, 2).with(static_def::colr, colr::info).with(static_def::print_on_top);
    blank_field("FIRST", 5, colr::highlight).with(field_def::print_on_top);
    blank_field("SECOND", 5, colr::info).at(5, 2);
    display();
    dispatch_waiting_messages();
    EXPECT_EQ(pixel_at(window_handle(), 20, 17), GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(pixel_at(window_handle(), 20, 49), GetSysColor(COLOR_INFOBK));
    EXPECT_EQ(pixel_at(window_handle(), 40, 88), GetSysColor(COLOR_HIGHLIGHT));
}

TEST_F(PanelDisplay, OverlaidIconsLieUnderTheStatics) {
    panel().label("Customer").at(1, 2).with(static_def::colr, colr::highlight);
    FieldBuilder& picture = panel().add_field(ControlKind::image, "LOGO").at(0, 1).size(12, 3).display_only();
    picture.with(field_def::type, FieldType::bitmap_push_button).with(field_def::colr, colr::button);
    picture.with(field_def::item_len, 0).with(field_def::prog_len, 0).initial("        none.bmp");
    display();
    for (const bool overlaid : {false, true}) {
        const RecordBuffer definition = panel_definition("MAIN");
        definition.set(panel_def::overlaid_icons, overlaid);
        call(Function::set_panel_def, definition);
        InvalidateRect(window_handle(), nullptr, TRUE);
        dispatch_waiting_messages();
        EXPECT_EQ(pixel_at(window_handle(), 20, 17) == GetSysColor(COLOR_HIGHLIGHT), overlaid);
    }
}

// Its picture is drawn with it, though the pass that draws the waiting pictures has gone by.
TEST_F(PanelDisplay, AnIconMarkedOnTopIsDrawnAtTheFirstDisplay) {
    panel().label("Customer").at(1, 2).with(static_def::colr, colr::highlight);
    FieldBuilder& picture = panel().add_field(ControlKind::image, "LOGO").at(0, 1).size(12, 3).display_only();
    picture.with(field_def::type, FieldType::bitmap_push_button).with(field_def::colr, colr::button);
    picture.with(field_def::item_len, 0).with(field_def::prog_len, 0).initial("        none.bmp");
    picture.with(field_def::print_on_top);
    display();
    dispatch_waiting_messages();
    EXPECT_NE(pixel_at(window_handle(), 20, 17), GetSysColor(COLOR_HIGHLIGHT));
}

TEST_F(PanelDisplay, ClearingAPanelLeavesTheLastOneDisplayedInCharge) {
    display();
    const HWND button = show_small_panel("FIRST", 0);
    show_small_panel("SECOND", 20);
    call_named(Function::display_panel, "MAIN");
    ASSERT_TRUE(converse_record);
    EXPECT_EQ(call_named(Function::clear_panel, "FIRST"), rc::ok);
    EXPECT_FALSE(converse_record); // the program may now let it go
    EXPECT_FALSE(IsWindow(button));
    EXPECT_EQ(windows_panel(), Name{"MAIN"});
    for (const Name name : {"MAIN", "SECOND"}) EXPECT_EQ(call_named(Function::clear_panel, name), rc::ok);
    EXPECT_EQ(windows_panel(), Name{});
    EXPECT_EQ(call_named(Function::clear_panel, "MAIN"), rc::not_found);
}

TEST_F(PanelDisplay, OnlyPanelsThatLieWhollyInsideAreOverlaid) {
    display();
    const HWND inside = show_small_panel("INSIDE", 50);
    const HWND across = show_small_panel("ACROSS", 51);
    EXPECT_EQ(call_named(Function::clear_overlaid_panels, "MAIN"), rc::ok);
    EXPECT_FALSE(IsWindow(inside));
    EXPECT_TRUE(IsWindow(across));
    EXPECT_EQ(call_named(Function::display_panel, "INSIDE"), rc::not_found);
}

TEST_F(PanelDisplay, LoadingAPanelsImagesLeavesItUnloaded) {
    panel().add_field(ControlKind::image, "LOGO").initial("        logo.bmp");
    ASSERT_EQ(create_file("images.pan"), rc::ok);
    ASSERT_EQ(panel().write(), rc::ok);
    EXPECT_EQ(call_named(Function::load_panel_images, "MAIN"), rc::ok);
    EXPECT_EQ(call_named(Function::display_panel, "MAIN"), rc::not_found);
    EXPECT_EQ(call_named(Function::load_panel_images, "NONE"), rc::not_found);
}

TEST_F(PanelDisplay, ControlsComeBackFromHidingInTheStateTheyHad) {
    panel().entry("OPEN");
    panel().entry("LOCKED").with(field_def::output, Protection::protect);
    panel().entry("GONE").with(field_def::output, Protection::hidden);
    display();
    const RecordBuffer definition = panel_definition("MAIN");
    definition.set(panel_def::hide, true);
    call(Function::set_panel_def, definition);
    display();
    EXPECT_FALSE(IsWindowVisible(control("OPEN")));

    definition.set(panel_def::hide, false);
    call(Function::set_panel_def, definition);
    display();
    EXPECT_TRUE(IsWindowVisible(control("OPEN")));
    EXPECT_NE(GetWindowLongA(control("LOCKED"), GWL_STYLE) & ES_READONLY, 0);
    EXPECT_FALSE(IsWindowVisible(control("GONE")));
}

} // namespace
} // namespace wyn::test
