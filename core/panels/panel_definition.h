// The definition of the current panel: SET-PANEL-DEF, GET-PANEL-DEF and the items that need more than a word.
#pragma once

#include "wyn/record_view.h"
#include "wyn/return_codes.h"

namespace wyn {

// Creates the record's panel for the current window or merges the record into the loaded one, and makes it current.
ReturnCode set_panel_def(RecordView record);
// The same for the current panel, whatever the record's name and whichever window the panel belongs to.
ReturnCode change_current_panel_def(RecordView record);
void get_panel_def(RecordView record);

// By PAN-POS-SW, PAN-ROW and PAN-COL of a converse record.
void apply_panel_position(RecordView converse);

int32_t panel_program_length();
int32_t panel_program_count();
void set_panel_program_length(int32_t length);
void set_panel_program_count(int32_t count);

} // namespace wyn
