/*
 * Moves the cursor between a repeat group's occurrences by walking the panel's tab order.
 * step_to_occurrence first searches the fields as they are displaced now. When the group's run
 * ends without a match, it changes VERT-DISP one at a time and searches again from the edge of the
 * cursor's row. The displacement that led to a match stays set, and a search that finds nothing
 * puts the old one back.
 */
#include "core/repeats/occurrence_steps.h"

#include "core/repeats/repeat_groups.h"
#include "fields/records/field_queries.h"
#include "fields/records/output_state.h"
#include "fields/records/tab_order.h"
#include "wyn/records/repeat_def.h"

namespace wyn {
namespace {

// So many positions further in the tab order, or behind the empty positions there; false outside the group.
Field member_further_on(const Repeat& repeat, const Field& from, int positions) {
    // Tab positions count from 1, so 0 means that the field is not in the order and there is
    // nowhere to walk from.
    const int start = tab_order_index(from.id());
    if (start == 0) return {};
    const IdList order = repeat.panel().tab_order();
    // Only the first move spans all the positions; after that the walk goes singly past empty
    // ones. From 5 with 3 positions it looks at 8, then at 9 if 8 is empty.
    for (int at = start + positions; at >= 1 && at <= order.size(); at += positions > 0 ? 1 : -1) {
        if (order.at(at) == 0) continue;
        const Field field = repeat.panel().field(order.at(at));
        // The first filled position decides: a field of another group or a scroll bar ends the run
        // and is not skipped.
        return is_member_of(field, repeat) && !is_scroll_bar_field(field) ? field : Field{};
    }
    return {};
}

// In the tab order.
Field edge_of_occurrence(const Repeat& repeat, Field field, Direction direction) {
    for (;;) {
        const Field next = member_further_on(repeat, field, static_cast<int>(direction));
        if (!next || visible_occurrence(next) != visible_occurrence(field)) return field;
        field = next;
    }
}

Field first_input_field_beside(const Repeat& repeat, const Field& member) {
    // The walk back to the occurrence's start comes first, so that the forward search meets its
    // fields in tab order.
    Field field = edge_of_occurrence(repeat, member, Direction::up);
    while (field && !takes_cursor(field)) field = member_further_on(repeat, field, 1);
    return field ? field : member;
}

// The first field from `field` on that takes input outside that occurrence; false when the group's run ends.
Field search(const Repeat& repeat, Field field, int positions, int passed_occurrence) {
    while (field && (visible_occurrence(field) == passed_occurrence || !takes_cursor(field)))
        field = member_further_on(repeat, field, positions);
    return field;
}

Field search_with_scrolling(const Repeat& repeat, const Field& from, Direction direction) {
    const int sign = static_cast<int>(direction);
    const bool is_table = repeat[repeat_def::vert_occ] > 1 && repeat[repeat_def::hor_occ] > 1;
    // In a table, a step covers a whole row: with HOR-OCC 4, going down from tab position 6 looks
    // at 10, not 7.
    const int positions = sign * (is_table ? repeat[repeat_def::hor_occ] : 1);
    if (Field field = search(repeat, from, positions, visible_occurrence(from))) return field;

    // The row that the cursor is in shows one occurrence after the other.
    const Field row_start = edge_of_occurrence(repeat, from, static_cast<Direction>(-sign));
    const int start = repeat[repeat_def::vert_disp];
    for (int next = start + sign; next >= 0 && (sign < 0 || next <= last_displacement(repeat)); next += sign) {
        repeat.set(repeat_def::vert_disp, next);
        // Occurrence 0 matches no field, so the starting occurrence may be chosen again: after the
        // displacement it shows another row.
        if (Field field = search(repeat, row_start, positions, 0)) return field;
    }
    repeat.set(repeat_def::vert_disp, start);
    return {};
}

} // namespace

Field step_to_occurrence(const Repeat& repeat, const Field& from, Direction direction, Landing landing) {
    const Field met = search_with_scrolling(repeat, from, direction);
    if (!met) return from;
    if (landing == Landing::same_column) {
        Field below = repeat_field_at(repeat, base_field_id(from), visible_occurrence(met));
        // A field in the same column that takes no cursor falls through to the choice made for the
        // other landings.
        if (takes_cursor(below)) return below;
    }
    // Going up, the walk enters an occurrence from its end, so the field met is not yet its first.
    return direction == Direction::up && landing != Landing::nearest_field ? first_input_field_beside(repeat, met)
                                                                           : met;
}

Field end_of_tab_run(const Repeat& repeat, const Field& from, Direction direction) {
    Field last = from;
    while (const Field next = member_further_on(repeat, last, static_cast<int>(direction))) last = next;
    return last;
}

} // namespace wyn
