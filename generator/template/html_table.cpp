/*
 * Works out where a panel's fields and static texts land in a table whose rows and columns follow
 * the places where items begin. The constructor gathers those places into two sorted axes.
 * static_item and field_item then turn a record into a position with a size, and place turns that
 * into a cell with its spans, given the cells placed earlier. Items passed to place should come
 * from the same panel, since their cell indexes are looked up in its axes.
 */
#include "generator/template/html_table.h"

#include "wyn/records/field_def.h"
#include "wyn/records/panel_def.h"
#include "wyn/records/static_def.h"

#include <utility>

namespace wyn::generator {
namespace {

constexpr int tenths_per_cell = 10;
constexpr int framed_control_height = 24;
constexpr int plain_control_height = 16;

// A combo box ignores its stored height. Otherwise the height is in tenths of a cell: 10 at 16
// pixels a cell makes 16, or 15 for an entry with a standard border. A result of 0 selects a
// default by kind and border.
int control_height(const Definition& field, int cell_height) {
    const ControlKind kind = field[field_def::ctrl_type];
    if (kind == ControlKind::combo_box) return framed_control_height;
    const bool bordered = field[field_def::bor_type] == Border::standard;
    const int height = field[field_def::height] * cell_height / tenths_per_cell;
    if (height != 0) return kind == ControlKind::entry && bordered ? height - 1 : height;
    const bool takes_text = kind == ControlKind::entry || kind == ControlKind::custom;
    return kind == ControlKind::push_button || (takes_text && bordered) ? framed_control_height : plain_control_height;
}

// Only a cell that covers the placed cell's row matters. One on the left narrows the gap and may
// become the row's first cell. One on the right that reaches down from a higher row cuts the span:
// a cell at column 1 spanning 4 keeps 2 when the other stands at column 3.
void make_way_for(const HtmlCell& other, HtmlPlacement& placed) {
    HtmlCell& cell = placed.cell;
    if (cell.row < other.row || cell.row >= other.row + other.row_span) return;
    if (other.column < cell.column) {
        placed.leading_columns = std::min(placed.leading_columns, other.column + 1);
        placed.empty_columns = std::min(placed.empty_columns, cell.column - (other.column + other.column_span));
    } else if (other.column > cell.column && other.row < cell.row) {
        cell.column_span = std::min(cell.column_span, other.column - cell.column);
    }
}

} // namespace

bool is_text_static(const Definition& item) { return item[static_def::type] != StaticType::line; }

void HtmlGrid::Axis::add(int start, int size_in_tenths) {
    const auto place = std::ranges::lower_bound(starts, start);
    if (place == starts.end() || *place != start) starts.insert(place, start);
    // Rounds up to whole cells, so a start of 5 with 125 tenths ends at 18.
    end = std::max(end, start + (size_in_tenths + tenths_per_cell - 1) / tenths_per_cell);
}

// Which is also how many begin before the position.
int HtmlGrid::Axis::index_of(int position) const {
    return static_cast<int>(std::ranges::lower_bound(starts, position) - starts.begin());
}

// The index must not be negative. Past the last start it gives the end of the axis, which closes
// the last row or column.
int HtmlGrid::Axis::edge(int index) const { return std::cmp_less(index, starts.size()) ? starts[index] : end; }

HtmlGrid::HtmlGrid(const PanelSnapshot& panel)
    : cell_width_{panel.definition[panel_def::cell_width]}, cell_height_{panel.definition[panel_def::cell_height]} {
    for (const Definition& item : panel.statics) {
        if (!is_text_static(item)) continue;
        rows_.add(item[static_def::row], item[static_def::height]);
        columns_.add(item[static_def::col], item[static_def::width]);
    }
    for (const FieldSnapshot& field : panel.fields) {
        rows_.add(field.definition[field_def::row], field.definition[field_def::height]);
        columns_.add(field.definition[field_def::col], field.definition[field_def::width]);
    }
}

HtmlItem HtmlGrid::static_item(const Definition& item) const {
    return {{item[static_def::row], item[static_def::col]},
            item[static_def::width] / tenths_per_cell,
            item[static_def::height] * cell_height_ / tenths_per_cell};
}

HtmlItem HtmlGrid::field_item(const Definition& field) const {
    return {{field[field_def::row], field[field_def::col]},
            field[field_def::width] / tenths_per_cell,
            control_height(field, cell_height_)};
}

HtmlPlacement HtmlGrid::place(const HtmlItem& item, std::optional<CellPosition> next,
                              std::span<const HtmlCell> earlier) const {
    const auto [row, col] = item.position;
    const auto pixels_down_to = [&](int other_row) { return int64_t{other_row - item.position.row} * cell_height_; };

    HtmlPlacement placed;
    HtmlCell& cell = placed.cell;
    cell.row = rows_.index_of(row);
    cell.column = columns_.index_of(col);
    placed.row_height = static_cast<int>(pixels_down_to(rows_.edge(cell.row + 1)));

    const bool fits_its_row = placed.row_height >= item.height;
    const bool reaches_next_item = fits_its_row && next && next->row <= row;
    // The span counts the starts from the item up to its limit. With columns at 2, 10 and 20, an
    // item at 2 that is 12 wide spans 2, but only 1 when the next item in its row begins at 10.
    cell.column_span = std::max(columns_.index_of(reaches_next_item ? next->col : col + item.width) - cell.column, 0);
    const auto is_covered = [&](int other_row) { return pixels_down_to(other_row) < item.height; };
    cell.row_span =
        fits_its_row ? 1
                     : static_cast<int>(std::count_if(rows_.starts.begin() + cell.row, rows_.starts.end(), is_covered));

    placed.leading_columns = placed.empty_columns = cell.column + 1;
    for (const HtmlCell& other : earlier) make_way_for(other, placed);
    // The initial value of column + 1 survives only if no cell stands on the left, and then there
    // is no gap to report.
    if (placed.empty_columns > cell.column) placed.empty_columns = 0;
    return placed;
}

// With columns at 2 and 10, an end of 20 and 8 pixels a cell, columns 0 to 2 are 16, 64 and 80
// wide, and column 3 gives -1.
int HtmlGrid::column_width(int column) const {
    if (column < 0 || std::cmp_greater(column, columns_.starts.size())) return -1;
    const int left = column == 0 ? 0 : columns_.edge(column - 1);
    return static_cast<int>(int64_t{columns_.edge(column) - left} * cell_width_);
}

} // namespace wyn::generator
