// Adding, changing, reading and deleting the repeat groups of the current panel.
#pragma once

#include "wyn/record_view.h"
#include "wyn/return_codes.h"

namespace wyn {

// The group is current afterwards. The record must not lie in the panel.
void set_repeat_def(RecordView record);
ReturnCode get_repeat_def(RecordView record);
ReturnCode get_next_repeat_def(RecordView record);
// False when there is no such group.
bool delete_repeat(int id);

} // namespace wyn
