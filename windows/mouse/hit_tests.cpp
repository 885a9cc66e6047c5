/*
 * Finds the field, static, group or repeat group at a cell of the current panel, and makes what it
 * finds current, except for statics. Mouse queries read the position last stored in `events`, so
 * it must be stored first. Window cells become panel cells by subtracting the panel's ROW and COL.
 * Sizes count in tenths of a cell, so a field may end partway through one.
 */
#include "windows/mouse/hit_tests.h"

#include "core/events/event_state.h"
#include "core/repeats/repeat_groups.h"
#include "fields/records/field_queries.h"
#include "fields/records/output_state.h"
#include "wyn/records/group_def.h"
#include "wyn/records/panel_def.h"
#include "wyn/records/repeat_def.h"
#include "wyn/records/static_def.h"
#include "wyn/records/window_def.h"

namespace wyn {
namespace {

constexpr int tenths = 10;
constexpr int text_line_pixels = 16;
constexpr int boxed_line_pixels = 24;

int cell_width() { return std::max<int>(current.window[window_def::cell_width], 1); }
int cell_height() { return std::max<int>(current.window[window_def::cell_height], 1); }
int pixels_as_tenths(int pixels) { return pixels * tenths / cell_height(); }

// Rounds toward minus infinity for a positive divisor: -3 / 16 gives 0 with remainder -3, so the
// answer is -1.
int divide_down(int value, int divisor) { return value / divisor - (value % divisor < 0 ? 1 : 0); }

bool within(int value, int start, int count) { return value >= start && value < start + count; }

// A combo box's HEIGHT is that of its open list.
int hit_height(const Field& field) {
    const ControlKind kind = field[field_def::ctrl_type];
    if (kind == ControlKind::combo_box) return pixels_as_tenths(text_line_pixels);
    if (field[field_def::height] != 0) return field[field_def::height];
    // With cells 20 pixels high, the 24 pixels of a boxed field are 12 tenths, which reach into
    // the next row.
    const bool boxed = field[field_def::bor_type] == Border::standard || kind == ControlKind::push_button;
    return pixels_as_tenths(boxed ? boxed_line_pixels : text_line_pixels);
}

// Measures in tenths how far the point lies below the field's top. With cells 20 pixels high and a
// height of 12, the mouse in the second row hits at pixel 3 (10 + 1) but not at pixel 4 (10 + 2).
bool covers_row(const Field& field, int row, HitBy by) {
    const int height = hit_height(field);
    // The cursor stands for the last pixel of its cell, so a row that the field covers only in
    // part does not count. A field lower than one cell is tested at its top pixel, or the cursor
    // could miss it in its own row.
    const int cursor_pixel = height >= tenths ? cell_height() - 1 : 0;
    const int pixel = by == HitBy::mouse ? events.last_mouse_y % cell_height() : cursor_pixel;
    const int below_top = row - field[field_def::row];
    return below_top >= 0 && below_top * tenths + pixels_as_tenths(pixel) < height;
}

bool covers_column(const Field& field, int col, HitBy by) {
    const int fraction = by == HitBy::mouse ? events.last_mouse_x % cell_width() * tenths / cell_width() : 0;
    const int from_left = col - field[field_def::col];
    return from_left >= 0 && from_left * tenths + fraction < field[field_def::width];
}

bool covers(const Field& field, int row, int col, HitBy by) {
    if (!covers_row(field, row, by) || !covers_column(field, col, by)) return false;
    // `effective_output_state` takes no field, so the tested one has to be current while it runs.
    const Restore selection{current.field, field};
    return by == HitBy::cursor || effective_output_state() != Protection::hidden;
}

bool group_covers(const Group& group, int row, int col) {
    // A group lower than one cell has a row count of 0 and owes its rows to the margin: height 5
    // at row 4 covers rows 3 and 4.
    const int margin = group[group_def::bor_type] != Border::none || group[group_def::height] < tenths ? 1 : 0;
    return within(row, group[group_def::row] - margin, group[group_def::height] / tenths + 2 * margin) &&
           within(col, group[group_def::col] - margin, group[group_def::width] / tenths + 2 * margin);
}

Field covering_field(int row, int col, HitBy by) {
    Field found;
    for (const Field& field : current.panel.fields()) {
        // Relies on the fields coming in ascending order of ROW.
        if (field[field_def::row] > row) break;
        if (!covers(field, row, col, by)) continue;
        found = field;
        // With overlaid icons the search goes on, and the last field that covers the cell wins
        // instead of the first.
        if (!current.panel[panel_def::overlaid_icons]) break;
    }
    return found;
}

// In a repeat group whose rows are chosen as a whole, a click between the columns counts too.
Field field_of_clicked_row(int row, int col) {
    for (const Repeat& repeat : current.panel.repeats()) {
        if (!selects_whole_rows(repeat) || !repeat_covers(repeat, row, col)) continue;
        // Only the row is compared, so the first field of that row that is no scroll bar stands
        // for the whole row.
        for (const Field& field : fields_of_repeat(repeat))
            if (!is_scroll_bar_field(field) && covers_row(field, row, HitBy::mouse)) return field;
    }
    return {};
}

} // namespace

PanelCell mouse_panel_cell(Rounding rounding) {
    const auto cell_of = [&](int position, int cell) {
        return rounding == Rounding::down ? divide_down(position, cell) : position / cell;
    };
    return {cell_of(events.last_mouse_y, cell_height()) - current.panel[panel_def::row],
            cell_of(events.last_mouse_x, cell_width()) - current.panel[panel_def::col]};
}

bool cell_in_field(int row, int col, HitBy by) { return covers(current.field, row, col, by); }

bool mouse_in_field() {
    const PanelCell cell = mouse_panel_cell();
    return cell_in_field(cell.row, cell.col, HitBy::mouse);
}

// When nothing is hit, `current.field` keeps its value.
int field_at_cell(int row, int col, HitBy by) {
    if (by == HitBy::mouse) {
        row -= current.panel[panel_def::row];
        col -= current.panel[panel_def::col];
    }
    Field found = covering_field(row, col, by);
    if (!found && by == HitBy::mouse) found = field_of_clicked_row(row, col);
    if (found) current.field = found;
    return found.id();
}

std::optional<PanelCell> static_at_cell(int row, int col) {
    row -= current.panel[panel_def::row];
    col -= current.panel[panel_def::col];
    for (const Static& item : current.panel.statics()) {
        const PanelCell corner{item[static_def::row], item[static_def::col]};
        if (corner.row > row) break;
        // Sizes below one cell count as a whole cell and fractions beyond that are dropped: a
        // width of 25 covers two columns.
        const int height =
            item[static_def::height] != 0 ? item[static_def::height] : pixels_as_tenths(text_line_pixels);
        if (within(row, corner.row, std::max(height, tenths) / tenths) &&
            within(col, corner.col, std::max<int>(item[static_def::width], tenths) / tenths))
            return corner;
    }
    return std::nullopt;
}

int group_at_cell(int row, int col, GroupKind kind) {
    constexpr int editor_block_id = 999;
    Group found;
    for (const Group& group : current.panel.groups()) {
        const bool plain = group[group_def::select_type] == SelectType::no_member;
        // For `selection` the right side is false, so just the groups that are not plain pass.
        const bool wanted = kind == GroupKind::any || plain == (kind == GroupKind::plain);
        // No break here: of nested groups that cover the cell, the last in the list wins.
        if (wanted && group[group_def::id] != editor_block_id && group_covers(group, row, col)) found = group;
    }
    if (!found) return 0;
    current.group = found;
    return found[group_def::id];
}

bool repeat_covers(const Repeat& repeat, int row, int col, int margin) {
    return within(row, repeat[repeat_def::row] - margin, repeat[repeat_def::height] / tenths + 2 * margin) &&
           within(col, repeat[repeat_def::col] - margin, repeat[repeat_def::width] / tenths + 2 * margin);
}

int repeat_at_cell(int row, int col) {
    for (const Repeat& repeat : current.panel.repeats()) {
        if (!repeat_covers(repeat, row, col, repeat[repeat_def::bor_type] != Border::none ? 1 : 0)) continue;
        current.repeat = repeat;
        return repeat[repeat_def::id];
    }
    return 0;
}

} // namespace wyn
