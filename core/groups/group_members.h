// Finding one's way among the members of the current group.
#pragma once

#include "core/panels/panel.h"

namespace wyn {

// The group's fields of that OCCURRENCE, in the order of the fields area from its first member on.
std::vector<Field> members_of_occurrence(const Group& group, int occurrence);

// The last field of the run of members that the current field stands in, in the tab order.
int last_tab_field_of_group();
// Of the current field's group and occurrence. It becomes current; 0 when none takes input.
int first_input_field_of_group();

// The colour of the chosen member of the current field's group; 0 when that group does not highlight.
int group_highlight_colour();

} // namespace wyn
