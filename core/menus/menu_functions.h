// The menu functions. Each works on the menu that serves the current window, and keeps the Windows menu in step.
#pragma once

#include "wyn/record_view.h"
#include "wyn/return_codes.h"

namespace wyn {

// These two take views from menu_def_view.
ReturnCode set_menu_def(RecordView record);
ReturnCode get_menu_def(RecordView record);

ReturnCode read_menu(const Name& name);
ReturnCode write_menu();
void clear_menu();

ReturnCode set_menu_option(RecordView record);
ReturnCode get_menu_option(RecordView record);
ReturnCode insert_menu_option(RecordView record);
ReturnCode delete_menu_option(RecordView record);

// What a function code that changed the menu does last: the current window's PANEL-NAME panel becomes current again,
// with no field current, when the program had made another panel current. Nothing when that panel is not loaded.
void reselect_window_panel();

} // namespace wyn
