// The fixed texts and lines of the current panel. To walk them all, use `current.panel.statics()`.
#pragma once

#include "core/panels/panel.h"
#include "wyn/return_codes.h"

namespace wyn {

// Makes the static with the id current or, with id 0, the one at the cell. False leaves the current one as it is.
bool find_static(int id, int row, int col);
// The first column from `col` on in which no static of that row begins. A static without an id takes the place
// of one that begins in its cell.
int free_static_column(int row, int col);

// The static is current afterwards, and no field is. The record must not lie in the panel. False when nothing was
// stored: the record's lengths are unsound, or the static would not fit its entry or its area.
bool set_static_def(RecordView record);
ReturnCode get_static_def(RecordView record);
ReturnCode get_next_static_def(RecordView record);
ReturnCode delete_static(RecordView record);

} // namespace wyn
