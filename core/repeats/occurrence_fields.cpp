#include "core/repeats/occurrence_fields.h"

#include "core/panels/panel_definition.h"
#include "core/repeats/repeat_groups.h"
#include "fields/records/field_definition.h"
#include "fields/records/program_data.h"
#include "fields/records/tab_order.h"
#include "wyn/record_buffer.h"
#include "wyn/records/field_def.h"
#include "wyn/records/repeat_def.h"
#include "wyn/records/window_def.h"

namespace wyn {
namespace {

constexpr int line_pixels = 16;
constexpr int hor_gap_pixels = 8;
constexpr Layout occurrence_layout{{30, field_def::occurrence_num_len}, 9};

using Fields = std::vector<Field>;

// All in cells.
struct Spacing {
    int row_height = 0;
    int row_step = 0;
    int column_step = 0;
};

Fields base_fields(const Repeat& repeat) {
    Fields fields;
    for (const int id : repeat_base_ids(repeat))
        if (const Field field = repeat.panel().field(id); field && !field.is_occurrence()) fields.push_back(field);
    return fields;
}

bool gap_in_cells(const Repeat& repeat) { return has_misc_options(repeat) && repeat[repeat_def::gap_in_cells]; }

bool has_tab_position(const Field& field) {
    return field[field_def::output] != Protection::display_only && field[field_def::output] != Protection::hidden;
}

// Puts the input fields among these one behind the other in the tab order, from where the first of them stands.
// A first one that is no tab stop is given a place, or the others would go to the front of the panel's order.
// Answers the position of the last.
int join_in_tab_order(const Fields& fields) {
    int last = 0;
    for (const Field& field : fields) {
        if (!has_tab_position(field)) continue;
        const int position = tab_order_index(field.id());
        // A field that comes from further up leaves room there.
        if (last != 0) move_in_tab_order(field, position != 0 && position < last ? last : last + 1);
        else if (position == 0) add_field_to_tab_order(field);
        last = tab_order_index(field.id());
    }
    return last;
}

int row_height_of(const Field& field) {
    const bool one_line = field[field_def::height] == 0 || field[field_def::ctrl_type] == ControlKind::combo_box;
    const int cell_height = std::max<int>(current.window[window_def::cell_height], 1);
    return std::max(one_line ? line_pixels / cell_height : field[field_def::height] / 10, 1);
}

Spacing spacing_of(const Repeat& repeat, const Fields& bases) {
    const int height = row_height_of(bases.front());
    const int vert_gap = repeat[repeat_def::vert_gap];
    const int row_gap = vert_gap < 0 ? -1 : gap_in_cells(repeat) ? vert_gap : vert_gap * height;

    const int hor_gap = repeat[repeat_def::hor_gap];
    const int cell_width = std::max<int>(current.window[window_def::cell_width], 1);
    const int column_gap = hor_gap < 0 ? -1 : hor_gap * hor_gap_pixels / cell_width;
    const int tenths =
        (bases.back()[field_def::col] - bases.front()[field_def::col]) * 10 + bases.back()[field_def::width];
    return {height, std::max(height + row_gap, 1), tenths / 10 + column_gap};
}

// An occurrence of several lines needs a gap that clears them. It takes effect when the group is next built.
void raise_gap(const Repeat& repeat, const Fields& bases, int row_height) {
    if (repeat[repeat_def::vert_gap] < 0 || gap_in_cells(repeat)) return;
    for (const Field& field : bases) {
        const int distance = field[field_def::row] - bases.front()[field_def::row];
        if (repeat[repeat_def::vert_gap] * row_height < distance)
            repeat.set(repeat_def::vert_gap, distance / row_height);
    }
}

// The base fields' own row counts even when it does not fit: with no row counted the group could be displaced a
// row past its occurrences.
int rows_that_fit(const Repeat& repeat, const Field& first, const Spacing& spacing) {
    int bottom = repeat[repeat_def::row] + repeat[repeat_def::height] / 10;
    if (const Field bar = repeat.panel().field(repeat[repeat_def::hor_bar_id]))
        bottom -= std::max(bar[field_def::height] / 10, 1);
    const int last_gap = std::max(spacing.row_step - spacing.row_height, 0);
    return std::clamp<int>((bottom - first[field_def::row] + last_gap) / spacing.row_step, 1,
                           repeat[repeat_def::vert_occ]);
}

struct OccurrencePlace {
    int occurrence = 0;
    int rows_down = 0;
    int columns_right = 0;
};

bool add_occurrence(const Repeat& repeat, const Field& base, const OccurrencePlace& place, int& tab_position) {
    const RecordBuffer record{occurrence_layout};
    record.set(field_def::occurrence, place.occurrence);
    record.set(field_def::base_id, base.id());
    record.set(field_def::row, base[field_def::row] + place.rows_down);
    record.set(field_def::col, base[field_def::col] + place.columns_right);
    if (has_tab_position(base)) record.set(field_def::tab_num, ++tab_position);
    if (!set_field_def(record.view())) return false;
    if (base[field_def::prog_len] == 0) return true;
    const int64_t into_group = int64_t{repeat[repeat_def::prog_len]} * (place.occurrence - 1);
    store_field_prog_off(current.field, static_cast<int32_t>(field_program_offset(base) + into_group));
    return true;
}

// Answers how many rows the panel had room for.
int add_rows(const Repeat& repeat, const Fields& bases, const Spacing& spacing) {
    int tab_position = join_in_tab_order(bases);
    const int rows = rows_that_fit(repeat, bases.front(), spacing);
    const int columns = repeat[repeat_def::hor_occ];
    for (int index = 1; index < std::min(rows * columns, INT16_MAX); ++index) {
        const int row = index / columns;
        const OccurrencePlace place{index + 1, row * spacing.row_step, index % columns * spacing.column_step};
        for (const Field& base : bases)
            if (!add_occurrence(repeat, base, place, tab_position)) return std::max(row, 1);
    }
    return rows;
}

// Reckoned from the columns that have data and state bytes: the offset 0 or number 0 of one that has none would
// leave the program's areas too short for the last rows.
void make_room_in_program_areas(const Repeat& repeat, const Fields& bases) {
    std::optional<int32_t> lowest_offset;
    std::optional<int32_t> lowest_number;
    const auto lower = [](std::optional<int32_t>& lowest, int32_t value) {
        lowest = std::min(lowest.value_or(value), value);
    };
    for (const Field& field : bases) {
        if (field[field_def::prog_len] != 0) lower(lowest_offset, field_program_offset(field));
        if (field_program_number(field) != 0) lower(lowest_number, field_program_number(field));
    }
    const auto at_least = [](int32_t present, int64_t needed) {
        return static_cast<int32_t>(std::clamp<int64_t>(needed, present, INT32_MAX));
    };
    const int64_t occurrences = occurrence_count(repeat);
    set_panel_program_length(
        at_least(panel_program_length(), lowest_offset.value_or(0) + repeat[repeat_def::prog_len] * occurrences));
    set_panel_program_count(
        at_least(panel_program_count(), repeat[repeat_def::fld_cnt] * occurrences + lowest_number.value_or(0) - 1));
}

} // namespace

void build_occurrence_fields(const Repeat& repeat) {
    repeat.set(repeat_def::prog_len, 0);
    repeat.set(repeat_def::vert_vis, repeat[repeat_def::vert_occ]);
    const Fields bases = base_fields(repeat);
    if (bases.empty()) return;
    for (const Field& field : bases) {
        field.set(field_def::repeat_id, repeat[repeat_def::id]);
        repeat.add(repeat_def::prog_len, field[field_def::prog_len]);
    }
    const Spacing spacing = spacing_of(repeat, bases);
    raise_gap(repeat, bases, spacing.row_height);
    repeat.set(repeat_def::vert_vis, add_rows(repeat, bases, spacing));
    make_room_in_program_areas(repeat, bases);
    if (repeat[repeat_def::hor_occ] > 1) join_in_tab_order(fields_of_repeat(repeat));
}

} // namespace wyn
