// The groups of the current panel. To walk them all, use `current.panel.groups()`.
#pragma once

#include "core/panels/panel.h"
#include "wyn/return_codes.h"

namespace wyn {

// Makes the group current; false, and no group is current, when there is none.
bool find_group(int id);
// 0 when all are taken.
int lowest_free_group_id();

// The FLD-ID list, as far as FLD-CNT uses it.
std::vector<int> group_member_ids(const Group& group);

// The group is current afterwards. The record must not lie in the panel. False when nothing was stored: there is no
// free id, the record's lengths are unsound, or the group would not fit its entry or its area.
bool set_group_def(RecordView record);
ReturnCode get_group_def(RecordView record);
ReturnCode get_next_group_def(RecordView record);
// False when no group has the id.
bool delete_group(int id);

} // namespace wyn
