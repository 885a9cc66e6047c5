/*
 * Answers questions about membership by matching the group id kept in each field against the
 * group's own definition. The id alone is not enough in a repeat group, so the visible occurrence
 * is compared as well. The functions on tab order and input start from the current field, and the
 * search for an input field moves it along as it goes.
 */
#include "core/groups/group_members.h"

#include "core/groups/groups.h"
#include "core/panels/current.h"
#include "fields/records/field_queries.h"
#include "fields/records/output_state.h"
#include "fields/records/tab_order.h"
#include "wyn/records/field_def.h"
#include "wyn/records/group_def.h"

namespace wyn {

Group group_of(const Field& field) {
    const int id = field[field_def::group_id];
    return id == 0 ? Group{} : field.panel().group(id);
}

bool is_member(const Field& field, const Group& group, int occurrence) {
    return field && field[field_def::group_id] == group[group_def::id] &&
           visible_occurrence(field) == std::max(occurrence, 1);
}

std::vector<Field> members_of_occurrence(const Group& group, int occurrence) {
    std::vector<Field> members;
    const int id = group[group_def::id];
    const size_t count = as_size(group[group_def::fld_cnt]);
    for (const Field& field : group.panel().fields()) {
        // FLD-CNT bounds the walk, so a count of 0 gives an empty list even if fields carry the
        // id.
        if (members.size() == count) break;
        if (field[field_def::group_id] == id && is_member(field, group, occurrence)) members.push_back(field);
    }
    return members;
}

int last_tab_field_of_group() {
    const IdList tabs = current.panel.tab_order();
    int position = tab_order_index(current.field.id());
    if (position == 0 || !current.group) return current.field.id();
    // Positions count from 1, with 0 for a field outside the tab order, so position + 1 is valid
    // as long as position is below the size.
    while (position < tabs.size() &&
           current.panel.field(tabs.at(position + 1))[field_def::group_id] == current.group[group_def::id])
        ++position;
    return tabs.at(position);
}

int first_input_field_of_group() {
    const Field start = current.field;
    const Group group = group_of(start);
    const std::vector<int> ids = group_member_ids(group);
    // The search begins at the group's first member, where its run in the tab order begins.
    const Field first = ids.empty() ? Field{} : group.panel().field(ids.front());
    for (const Field& member : members_of_occurrence(group, start[field_def::occurrence])) {
        if (first && member.place().offset < first.place().offset) continue;
        // is_output_only takes no field and judges the current one, so each candidate has to be
        // current before the test.
        current.field = member;
        if (!is_output_only()) return member.id();
    }
    current.field = start;
    return 0;
}

bool highlights_choice(const Group& group) {
    const SelectType type = group[group_def::select_type];
    return type == SelectType::colour_if_current || type == SelectType::colour_contiguous ||
           type == SelectType::colour_hold;
}

uint8_t group_highlight_colour(const Group& group) {
    constexpr uint8_t usual_highlight = 2;
    if (!highlights_choice(group)) return 0;
    // A CUR-COLR of 0 gives colour 2, which leaves 0 free to mean no highlight.
    return group[group_def::cur_colr] != 0 ? group[group_def::cur_colr] : usual_highlight;
}

} // namespace wyn
