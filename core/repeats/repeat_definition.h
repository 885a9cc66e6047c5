// Adding, changing, reading and deleting the repeat groups of the current panel.
#pragma once

#include "wyn/record_view.h"
#include "wyn/return_codes.h"

namespace wyn {

// The group is current afterwards. The record must not lie in the panel. False when nothing was stored: there is no
// panel or no free id, the record's lengths are unsound, or the group would not fit its entry or its area.
bool set_repeat_def(RecordView record);
ReturnCode get_repeat_def(RecordView record);
ReturnCode get_next_repeat_def(RecordView record);
// False when there is no such group.
bool delete_repeat(int id);

} // namespace wyn
