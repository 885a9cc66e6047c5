// What a right click asks of the field input (defined in fields/input): the edit menu of the entry fields that the
// library draws itself, with cut, copy and paste of a field, of a row of fields and of a repeat group's column.
#pragma once

#include <windows.h>

namespace wyn {

// For the current field, at a client point. `edited_field_id` is the field that has the cursor, 0 for none.
void field_context_menu(HWND window, int x, int y, int edited_field_id, int mouse_column);

} // namespace wyn
