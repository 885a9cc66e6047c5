// How the current field is edited: its literals, the caret's shape, entry from the right, skipping on when full.
#pragma once

#include "fields/editing/picture_editing.h"
#include "wyn/records/letters.h"

namespace wyn {

// A date or special format: every character of its picture has a fixed place.
bool is_picture_positioned();
Literals field_literals();

// Digits enter a number that grows from the right.
bool right_entry_mode();

// A bar shows in insert mode and any other style in overtype; each turns into a block in the other mode.
CursorShow edit_caret_style();
bool types_in_insert_mode();

// Whether the cursor goes on to the next field once this one is full.
bool skips_when_full();

// Whether the window runs without a current field, with a cursor that moves over its cells.
bool in_no_field_mode();

} // namespace wyn
