/*
 * Lays out the current panel's fields as a table, using ordinary definitions: a repeat group for
 * the data rows and splitter images for the dividers. Each layout first removes what the last one
 * added, then measures the remaining fields, places them and adds the group and dividers again.
 * Column widths are kept nowhere but in the fields, so resizing a column changes one field's width
 * and runs the whole layout again. Outside the editor the window's scroll bars are fitted last,
 * when the number of visible rows is known.
 */
#include "core/layout/grid.h"

#include "controls/fills/fills.h"
#include "core/display/field_changes.h"
#include "core/display/panel_area.h"
#include "core/layout/grid_options.h"
#include "core/panels/current.h"
#include "core/panels/edited_panel.h"
#include "core/panels/editor_hooks.h"
#include "core/repeats/repeat_definition.h"
#include "core/repeats/repeat_groups.h"
#include "core/trace/application_hooks.h"
#include "core/window_table/window_hooks.h"
#include "fields/records/field_definition.h"
#include "wyn/key_codes.h"
#include "wyn/record_buffer.h"
#include "wyn/records/converse_data.h"
#include "wyn/records/field_def.h"
#include "wyn/records/panel_def.h"
#include "wyn/records/repeat_def.h"
#include "wyn/records/window_def.h"

namespace wyn {
namespace {

// A grid's cell is one pixel, so all of these are pixels.
constexpr int grid_repeat_id = 1;
// Counted into the grid's width beyond the last column and its divider.
constexpr int right_margin = 50;

// The measurements are taken before any field is moved, so place_row can overwrite the fields
// without losing them. One column number serves headers, cells and widths; headers is empty when
// there is no header row.
struct Grid {
    GridOptions options;
    std::vector<Field> headers; // by column
    std::vector<Field> cells;
    std::vector<int> widths;
    int header_height = 0;
    int cell_height = 0;

    int first_row() const { return options.header_row ? header_height + options.divider_height : 0; }
    // Each column before this one counts with its divider. With widths 80 and 60 and dividers of
    // 2, column 1 starts at 82; for the column past the end the result is 144, which makes the
    // grid 194 wide with its margin.
    int left_of(size_t column) const {
        int left = 0;
        for (size_t before = 0; before < column; ++before) left += widths[before] + options.divider_width;
        return left;
    }
    int width() const { return left_of(widths.size()) + right_margin; }
};

int as_word(int value) { return std::clamp<int>(value, INT16_MIN, INT16_MAX); }
// Clamped before the multiplication so that the product stays within an int, and after it so that
// the result fits a 16-bit word.
int tenths(int pixels) { return as_word(as_word(pixels) * tenths_per_cell); }

// The mark by which the next layout finds the dividers to remove, so it has to agree with what
// add_dividers sets.
bool is_divider(const Field& field) {
    return field[field_def::ctrl_type] == ControlKind::image && field[field_def::type] == FieldType::splitter;
}

// In pixels. A stored height of 0 means the line height, and a push button counts as boxed even
// without a border.
int height_of(const Field& field) {
    if (field[field_def::height] != 0) return field[field_def::height] / tenths_per_cell;
    const bool boxed =
        field[field_def::ctrl_type] == ControlKind::push_button || field[field_def::bor_type] != Border::none;
    return static_cast<int>(boxed ? LineHeight::boxed : LineHeight::plain);
}

int height_of_row(const std::vector<Field>& fields) {
    int height = 0;
    for (const Field& field : fields) height = std::max(height, height_of(field));
    return height;
}

// The sort is stable, so fields in the same column position keep the order they have in the panel.
std::vector<Field> by_column(std::span<const Field> fields) {
    std::vector<Field> sorted{fields.begin(), fields.end()};
    std::ranges::stable_sort(sorted, {}, [](const Field& field) { return field[field_def::col]; });
    return sorted;
}

// Removes what the last layout added. Its row count is the default for the next.
GridOptions take_grid_apart() {
    // Dividers have to go before measuring, or they would be counted as columns.
    for (const Field& field : current.panel.fields())
        if (is_divider(field)) delete_field(field.id());
    GridOptions defaults;
    if (const Repeat repeat = current.panel.repeat(grid_repeat_id)) {
        defaults.row_count = repeat[repeat_def::vert_occ];
        delete_repeat(grid_repeat_id);
    }
    return read_grid_options(current.panel[panel_def::user_data], defaults);
}

Grid measure_grid(const GridOptions& options) {
    std::vector<Field> fields = current.panel.fields();
    std::erase_if(fields, [](const Field& field) { return field.is_occurrence(); });
    // With a header row, the first half of the fields are headers and the second half cells. Of 9
    // fields, 4 are headers, 4 are cells and the last is left out.
    const size_t header_count = options.header_row ? fields.size() / 2 : 0;
    const size_t column_count = options.header_row ? header_count : fields.size();

    Grid grid;
    grid.options = options;
    grid.headers = by_column(std::span{fields}.first(header_count));
    grid.cells = by_column(std::span{fields}.subspan(header_count, column_count));
    grid.header_height = height_of_row(grid.headers);
    grid.cell_height = height_of_row(grid.cells);
    // With a header row the headers decide the widths, and place_row gives the cells below the
    // same ones.
    for (const Field& field : options.header_row ? grid.headers : grid.cells)
        grid.widths.push_back(field[field_def::width] / tenths_per_cell);
    return grid;
}

void place_row(const Grid& grid, const std::vector<Field>& fields, int row, int height) {
    // Counts down from the last column; an empty list ends at the first test, before the unsigned
    // counter is used.
    for (size_t column = fields.size(); column-- > 0;) {
        const Field& field = current.field = fields[column];
        const int old_row = field[field_def::row];
        const int old_col = field[field_def::col];
        field.set(field_def::row, row);
        field.set(field_def::col, as_word(grid.left_of(column)));
        field.set(field_def::width, tenths(grid.widths[column]));
        field.set(field_def::height, tenths(height));
        // The record already has the new place, so the control's move is given the old one. It
        // works on the current field, set above.
        if (has_live_control(field)) move_field_control(old_row, old_col);
    }
}

void repeat_data_row(const Grid& grid) {
    int height = edited_panel_design_height() - grid.first_row();
    // A grid wider than the panel needs a horizontal bar, whose height is taken from the rows so
    // that they end above it.
    if (edited_panel_design_width() < grid.width()) height -= horizontal_scroll_height();

    RecordBuffer repeat{repeat_def::layout};
    // The id list needs its length before the variable part is fitted to it, and both have to be
    // done before the ids are written.
    repeat.resize(repeat_def::base_ids, grid.cells.size() * sizeof(int16_t));
    repeat.fit_variable_part();
    for (size_t column = 0; column < grid.cells.size(); ++column)
        repeat.set(repeat_def::base_ids.word(column), grid.cells[column].id());
    repeat.set(repeat_def::fld_cnt, std::ssize(grid.cells));
    repeat.set(repeat_def::row, grid.first_row());
    repeat.set(repeat_def::width, tenths(grid.width()));
    repeat.set(repeat_def::height, tenths(height));
    repeat.set(repeat_def::vert_occ, grid.options.row_count);
    repeat.set(repeat_def::vert_gap, grid.options.divider_height);
    repeat.set(repeat_def::gap_in_cells, true);
    repeat.set(repeat_def::hor_shift, repeat_def::down_columns);
    set_repeat_def(repeat.view());
}

// One record serves for all columns, with only COL changed between calls. With a header row the
// dividers are as high as the header and do not run down through the data.
void add_dividers(const Grid& grid) {
    RecordBuffer divider{field_def::layout};
    divider.fit_variable_part();
    divider.set(field_def::ctrl_type, ControlKind::image);
    divider.set(field_def::type, FieldType::splitter);
    divider.set(field_def::output, Protection::display_only);
    divider.set(field_def::curs_skip, Usage::windowed);
    divider.set(field_def::width, tenths(grid.options.divider_width));
    divider.set(field_def::height, tenths(grid.options.header_row ? grid.header_height : grid.cell_height));
    for (size_t column = 0; column < grid.widths.size(); ++column) {
        // A divider starts where its column ends: widths 80 and 60 with dividers of 2 give 80 and
        // 142.
        divider.set(field_def::col, as_word(grid.left_of(column) + grid.widths[column]));
        set_field_def(divider.view());
    }
}

// These two answer whether the window's bar has to come or go.
bool fit_horizontal_bar(const Window& window, int grid_width) {
    const bool needed = grid_width > window[window_def::width];
    const bool shown = window[window_def::horizontal_bar_shown];
    window.set(window_def::tot_width, as_word(grid_width));
    if (needed) window.set(window_def::horizontal_bar_shown, true);
    else if (shown) window.add(window_def::height, horizontal_scroll_height());
    return needed != shown;
}

bool fit_vertical_bar(const Window& window) {
    const Repeat repeat = current.panel.repeat(grid_repeat_id);
    const bool needed = repeat[repeat_def::vert_occ] > repeat[repeat_def::vert_vis];
    const bool shown = window[window_def::vertical_bar_shown];
    // Kept in the panel because fit_window reads it to choose the kind of scroll bar.
    current.panel.set(panel_def::vertical_scroll_repeat, needed);
    // One more than the window's height already makes the contents taller than the window; the
    // number of rows does not enter into it.
    window.set(window_def::tot_height, needed ? window[window_def::height] + 1 : 0);
    if (!needed && shown) window.add(window_def::width, vertical_scroll_width());
    return needed != shown;
}

void fit_window(int grid_width) {
    const Window window = current.window;
    // Each call also adjusts the window, so both must run. Joined by || in the test, the second
    // would be skipped whenever the first was true.
    const bool horizontal_changes = fit_horizontal_bar(window, grid_width);
    const bool vertical_changes = fit_vertical_bar(window);
    if (!horizontal_changes && !vertical_changes) return;
    window.set(window_def::sbar_sw,
               current.panel[panel_def::vertical_scroll_repeat] ? ScrollBars::repeat : ScrollBars::automatic);
    const Restore selection{current};
    if (window[window_def::hide_sw] != ShowState::no_window) size_panel_window();
}

// The last field before the divider in the panel's order. This relies on the top row coming first,
// from left to right: with fields at 0 and 82 and a divider at 142, the one at 82 is found. False
// when nothing stands to the left.
Field column_left_of(const Field& divider) {
    Field column;
    for (const Field& field : current.panel.fields()) {
        if (field[field_def::col] >= divider[field_def::col]) break;
        column = field;
    }
    return column;
}

} // namespace

void layout_grid() {
    // All sizes here are reckoned in pixels, which holds only for cells of 1 by 1. A panel with
    // other cells has its grid switch turned off and its fields left alone.
    if (current.panel[panel_def::cell_width] != 1 || current.panel[panel_def::cell_height] != 1) {
        const Panel panel = current.panel;
        if (is_being_edited(current.panel)) error_message_box("Cell size must be 1 by 1", "Grid");
        return panel.set(panel_def::grid, false);
    }

    const Grid grid = measure_grid(take_grid_apart());
    place_row(grid, grid.cells, grid.first_row(), grid.cell_height);
    place_row(grid, grid.headers, 0, grid.header_height);
    repeat_data_row(grid);
    if (grid.options.resizable) add_dividers(grid);
    if (!is_being_edited(current.panel)) fit_window(grid.width());
}

bool resize_grid_column(RecordView converse) {
    if (converse[converse_data::key] != key::split) return false;
    const Field divider = current.panel.field(converse[converse_data::menu_id]);
    const Field column = divider ? column_left_of(divider) : Field{};
    // The key was a divider's, so the event counts as handled even when there is no column to
    // resize.
    if (!column) return true;

    // Negative for a drag to the left. From 142 to 120 it is -22, so at 10 tenths to a pixel a
    // width of 600 becomes 380. The column keeps at least one pixel.
    const int drag = converse[converse_data::last_col] - divider[field_def::col];
    column.set(field_def::width, as_word(std::max(column[field_def::width] + drag * tenths_per_cell, tenths_per_cell)));
    layout_grid();
    invalidate_field_area(0, 0, whole_window, 0);
    return true;
}

} // namespace wyn
