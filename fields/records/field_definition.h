// Adding, changing, reading and deleting the fields of the current panel.
#pragma once

#include "core/panels/panel.h"
#include "wyn/return_codes.h"

namespace wyn {

// The field is current afterwards. False when the record is unsound or the panel has no room: nothing has changed.
// The record must not lie in the panel.
bool set_field_def(RecordView record);
ReturnCode get_field_def(RecordView record);
ReturnCode get_next_field_def(RecordView record);
// No field is current afterwards. False when no field has the id.
bool delete_field(int id);

// Gives the field another cell, and its entry and its id their places by row and column.
void reposition_field(const Field& field, int row, int col);

// These widen an older entry when the value needs the long word.
void store_field_prog_off(const Field& field, int32_t offset);
void store_field_prog_num(const Field& field, int32_t number);

} // namespace wyn
