// Subpanels that open as windows of their own when their key is pressed. They work on the container's program
// data; Enter closes them and keeps the changes, Escape closes them and takes the changes back.
#pragma once

#include "core/window_table/window.h"

namespace wyn {

// The popup's window is current afterwards. Closing it returns to that field of that window.
bool open_popup_subpanel(const Name& name, const Window& opened_from, int next_fld_id, RecordView record);

// Closes the top popup by Enter or Escape. When the program is to hear of it, KEY becomes KEY-WINDOW-CLOSED and
// the answer is true.
bool close_popup_subpanel(int closing_key, RecordView record);

} // namespace wyn
