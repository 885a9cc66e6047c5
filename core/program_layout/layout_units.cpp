/*
 * Sorts the current panel's fields into the units that a layout handles one after another.
 */
#include "core/program_layout/layout_units.h"

#include "core/panels/current.h"
#include "wyn/records/field_def.h"
#include "wyn/records/repeat_def.h"

#include <map>

namespace wyn {

std::vector<LayoutUnit> layout_units(const std::function<bool(const Field&)>& takes_part) {
    std::vector<LayoutUnit> units;
    std::map<std::pair<LayoutUnit::Kind, int>, size_t> begun;
    const auto join = [&](LayoutUnit::Kind kind, int id, const Field& field) {
        // The map holds an index into `units`, which stays right when the vector reallocates. For
        // fields a, b and c, with a and c in one group, the units are a with c, then b.
        const auto [unit, is_new] = begun.try_emplace({kind, id}, units.size());
        if (is_new) units.push_back({kind, {}});
        units[unit->second].fields.push_back(field);
    };

    for (const Field& field : current.panel.fields()) {
        if (!takes_part(field)) continue;
        const int group_id = field[field_def::group_id];
        // A repeat id goes before a group id, so a field with both joins its repeat group.
        if (const int repeat_id = field[field_def::repeat_id]) join(LayoutUnit::repeat, repeat_id, field);
        else if (group_id != 0 && !field[field_def::v2_group_scroll_bar]) join(LayoutUnit::group, group_id, field);
        else units.push_back({LayoutUnit::single, {field}});
    }
    return units;
}

int64_t hidden_occurrences(const Repeat& repeat) {
    // With VERT-OCC 10, VERT-VIS 4 and HOR-OCC 3 this is 6 rows of 3, so 18. A HOR-OCC of 0 counts
    // as 1.
    const int64_t hidden_rows = std::max(repeat[repeat_def::vert_occ] - repeat[repeat_def::vert_vis], 0);
    return hidden_rows * std::max<int>(repeat[repeat_def::hor_occ], 1);
}

} // namespace wyn
