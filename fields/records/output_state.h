// Whether the current field takes input, and if not why: its definition, the program's type area and what
// DISPLAY-FIELD last applied all have a say.
#pragma once

#include "fields/records/program_data.h"
#include "wyn/records/field_def.h"

namespace wyn {

// A field that the type area opens for input joins the tab order here, so the panel may grow.
Protection effective_output_state(int occurrence = own_occurrence);
// The same, with hidden answered as greyed.
Protection field_output_mode();
// Display only, greyed or hidden: the cursor does not enter the field.
bool is_output_only(int occurrence = own_occurrence);
// The cursor enters the field but changes nothing.
bool is_protected();

// For any field of the current panel, without making it current. One that does not exist takes no cursor.
Protection output_mode_of(const Field& field);
bool takes_cursor(const Field& field);

} // namespace wyn
