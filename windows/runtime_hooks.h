// What window procedures and controls ask of the converse, the display and the field editors above them.
#pragma once

#include <windows.h>

namespace wyn {

// The edit menu of the current field, at a client point. `edited_field_id` is the field that has the cursor, 0 for
// none. The edit menu of the current field, at a client point. `edited_field_id` is the field that has the cursor, 0
// for none.
void field_context_menu(HWND window, int x, int y, int edited_field_id, int mouse_column);

} // namespace wyn
