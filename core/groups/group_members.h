// Finding one's way among the members of a group.
#pragma once

#include "core/panels/current.h"

namespace wyn {

// A false group for a field that is in none.
Group group_of(const Field& field);

// In a repeat group, the members of each occurrence make a choice of their own. Occurrence 0 counts as 1.
bool is_member(const Field& field, const Group& group, int occurrence);
// In the order of the fields area.
std::vector<Field> members_of_occurrence(const Group& group, int occurrence);

// The last field of the run of the current group's members that the current field stands in, in the tab order.
int last_tab_field_of_group();
// Of the current field's group and occurrence. It becomes current; 0 when none takes input.
int first_input_field_of_group();

// Whether the chosen members are shown in a colour.
bool highlights_choice(const Group& group);
// That colour; 0 for a group that does not highlight.
uint8_t group_highlight_colour(const Group& group = group_of(current.field));

} // namespace wyn
