#include "fields/records/field_order.h"

#include "core/panels/image_editing.h"
#include "fields/records/field_queries.h"
#include "wyn/records/field_def.h"

namespace wyn {
namespace {

bool stays_out_of_order(const Field& field) {
    return field[field_def::v2_group_scroll_bar] && is_scroll_bar_field(field);
}

bool comes_before(const Field& field, const Field& other) {
    return std::pair{field[field_def::row], field[field_def::col]} <
           std::pair{other[field_def::row], other[field_def::col]};
}

// A repeat group's occurrences follow its base fields, and one another by row and column.
int position_for_occurrence(const Field& field) {
    const Panel& panel = field.panel();
    const IdList order = panel.field_order();
    const int repeat_id = field[field_def::repeat_id];
    const auto field_at = [&](int position) { return panel.field(order.at(position)); };
    const auto in_group = [&](const Field& other) { return other && other[field_def::repeat_id] == repeat_id; };

    int position = std::max(order.position_of(field[field_def::base_id]), 1);
    for (int later = position + 1; later <= order.size() && !field_at(position).is_occurrence(); ++later)
        if (in_group(field_at(later))) position = later;
    while (in_group(field_at(position)) && comes_before(field_at(position), field)) ++position;
    return position;
}

int position_behind(const Field& field, int previous_id) {
    if (previous_id == 0) return 1;
    const IdList order = field.panel().field_order();
    int position = std::max(order.position_of(previous_id), 1);
    for (; position <= order.size(); ++position) {
        const Field other = field.panel().field(order.at(position));
        if (other && !other.is_occurrence() && !comes_before(other, field)) break;
    }
    return position;
}

} // namespace

void store_field_number(const Field& field) {
    if (!stays_out_of_order(field)) field.set(field_def::fld_num, field.panel().field_order().position_of(field.id()));
}

void insert_in_field_order(const Field& field, int previous_id) {
    if (stays_out_of_order(field)) return;
    const int position = field.is_occurrence() ? position_for_occurrence(field) : position_behind(field, previous_id);
    if (insert_in_list(field.panel(), Area::field_order, position, field.id())) field.set(field_def::fld_num, position);
}

void remove_from_field_order(const Field& field) {
    if (const int position = field.panel().field_order().position_of(field.id()))
        remove_from_list(field.panel(), Area::field_order, position);
}

} // namespace wyn
