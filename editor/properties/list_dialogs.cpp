/*
 * Fits panels that show a scrolling list to their window, and opens and closes the panels that
 * drop down from the property grid. The calls depend on the current window: open_property_subpanel
 * makes its panel current, the layout functions then work on that one, and close_property_subpanel
 * ends the round. Both list layouts take one path, in which the repeat group is deleted, its
 * fields and scroll bar are reshaped, and the group is defined again from the record read before.
 */
#include "editor/properties/list_dialogs.h"

#include "core/api/call_api_function.h"
#include "editor/items/definitions.h"
#include "editor/properties/property_panels.h"
#include "editor/session/editor_state.h"
#include "editor/windows/editor_windows.h"

namespace wyn::editor {
namespace {

// Widths and heights of fields are in tenths of a cell, their columns in whole cells.
constexpr int tenths = 10;
constexpr int scroll_bar_pixels = 16;
constexpr int grid_row_pixels = grid_panel::row_cells * grid_panel::cell_height;

// A repeat group gets no more rows of fields than it has occurrences when it is defined.
void set_with_all_visible_rows(const RecordBuffer& repeat) {
    constexpr int more_than_fit = 100;
    // Read before the record is overwritten. The group is defined with 100 rows, so that its
    // height alone limits how many are visible, and then lowered to the real number. The caller's
    // record stays at 100.
    const int rows = repeat[repeat_def::vert_occ];
    repeat.set(repeat_def::vert_occ, more_than_fit);
    call_api_function(Function::set_repeat_def, repeat);
    set_dialog_repeat_rows(rows);
}

int subpanel_top(const EditedRow& edited, int height) {
    constexpr int rows_needed_below = 4;
    constexpr int overlap = 2;
    const int row_top = edited.screen_row * grid_row_pixels;
    // With 20 visible rows, rows 0 to 15 get the panel below them, covering their last 2 pixels.
    // From row 16 on it goes above, with its top at 0 if there is too little room.
    if (edited.screen_row < edited.visible_rows - rows_needed_below) return row_top + grid_row_pixels - overlap;
    return std::max(row_top - height, 0);
}

} // namespace

RecordBuffer read_dialog_repeat() { return read_repeat_def(list_repeat_id); }

void set_dialog_repeat_rows(int rows) {
    const RecordBuffer repeat = read_dialog_repeat();
    if (repeat[record_head::ret_code] != rc::ok) return;
    repeat.set(repeat_def::vert_occ, rows);
    // Keeps a shrinking list from staying scrolled past its end: with 30 rows and 8 visible, a top
    // row of 25 becomes 22, and with 5 rows it becomes 0.
    const int last_top_row = std::max(rows - repeat[repeat_def::vert_vis], 0);
    repeat.set(repeat_def::vert_disp, std::min<int>(repeat[repeat_def::vert_disp], last_top_row));
    call_api_function(Function::set_repeat_def, repeat);
}

void reshape_dialog_field(int id, std::initializer_list<FieldMeasure> measures) {
    const RecordBuffer field = read_field_def(id);
    // An id that cannot be read is passed over silently.
    if (field[record_head::ret_code] != rc::ok) return;
    for (const FieldMeasure& measure : measures) field.set(measure.item, measure.value);
    replace_field_def(field);
}

void fit_dialog_to_window(Name window_name) {
    const RecordBuffer window = read_window_def(window_name);
    const int width = window[window_def::width];
    const int height = window[window_def::height];
    // A total size equal to the visible one leaves the window itself nothing to scroll; that is
    // left to the list.
    window.set(window_def::tot_width, width);
    window.set(window_def::tot_height, height);
    set_window_def(window);

    const CurrentWindowScope scope{window_name};
    const RecordBuffer repeat = read_dialog_repeat();
    if (repeat[record_head::ret_code] != rc::ok) return;
    call_api_function(Function::delete_repeat, repeat);

    // Each column gives up half the scroll bar's width, and one cell more.
    constexpr int bar = scroll_bar_pixels / grid_panel::cell_width;
    // At a width of 80 and a bar of 2 cells, column is 38: the names end before 38, the values
    // take 39 to 76 and the bar begins at 78.
    const int column = width / 2 - bar / 2 - 1;
    const int names_col = read_field_def(grid_panel::name_field)[field_def::col];
    reshape_dialog_field(grid_panel::name_field, {{field_def::width, (column - names_col) * tenths}});
    reshape_dialog_field(grid_panel::value_field, {{field_def::col, column + 1}, {field_def::width, column * tenths}});
    reshape_dialog_field(repeat[repeat_def::vert_bar_id],
                         {{field_def::col, width - bar}, {field_def::height, height * tenths}});

    repeat.set(repeat_def::width, width * tenths);
    repeat.set(repeat_def::height, height * tenths);
    set_with_all_visible_rows(repeat);
    display_editor_window();
}

SubpanelSize open_property_subpanel(const EditedRow& edited, Name panel) {
    const RecordBuffer grid_window = read_window_def(window_name::properties);
    const RecordBuffer opening = new_window_def(panel);
    opening.set(window_def::ownr_id, grid_window[window_def::window_id]);
    opening.set(window_def::panel_name, panel);
    call_api_function(Function::open_window, opening);

    constexpr int right_margin = scroll_bar_pixels + 2;
    const RecordBuffer window = read_window_def(panel);
    // The cells of the two windows may differ in size, so the width is worked out in pixels: a
    // grid 300 pixels wide leaves 282, which is 35 cells of 8. The minimum of 1 prevents a
    // division by zero.
    const int cell_width = std::max<int>(window[window_def::cell_width], 1);
    const int width = (grid_window[window_def::width] * grid_panel::cell_width - right_margin) / cell_width;
    window.set(window_def::position_in_pixels, true);
    window.set(window_def::row, subpanel_top(edited, window[window_def::height] * window[window_def::cell_height]));
    window.set(window_def::col, 0);
    window.set(window_def::width, width);
    window.set(window_def::tot_width, width);
    window.set(window_def::sbar_sw, ScrollBars::none);
    set_window_def(window);
    return {width, cell_width};
}

void layout_property_subpanel(SubpanelSize size) {
    const RecordBuffer repeat = read_dialog_repeat();
    if (repeat[record_head::ret_code] != rc::ok) return;
    call_api_function(Function::delete_repeat, repeat);

    constexpr int border_pixels = 3;
    const int line_id = repeat[repeat_def::base_ids.word(0)];
    const bool has_border = read_field_def(line_id)[field_def::bor_type] != Border::none;
    const int taken = scroll_bar_pixels + 1 + (has_border ? border_pixels : 0);
    // Multiplying by ten before dividing keeps fractions of a cell. With cells of 8 pixels and a
    // border, 20 pixels are 25 tenths, so a panel of 35 cells gets a field of 325.
    reshape_dialog_field(line_id, {{field_def::width, size.width * tenths - taken * tenths / size.cell_width}});
    reshape_dialog_field(repeat[repeat_def::vert_bar_id],
                         {{field_def::col, size.width - scroll_bar_pixels / size.cell_width}});
    repeat.set(repeat_def::width, size.width * tenths);
    set_with_all_visible_rows(repeat);
}

void close_property_subpanel(Name panel) {
    // Key and current window are both read before the panel is activated and closed, which changes
    // the current window.
    const bool switched = session.converse[converse_data::key] == key::switch_window;
    const Name chosen_window = read_window_def()[window_def::name];
    if (call_api_function(Function::activate_internal, panel) == rc::ok) close_editor_window();
    // A switch to the panel itself does not count, as that is the window being closed.
    if (switched && chosen_window != panel) call_api_function(Function::activate_window, chosen_window);
    else activate_property_window();
}

} // namespace wyn::editor
