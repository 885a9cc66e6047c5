// CONVERSE-PANEL and the parts of it that a program may call alone. Records are views from converse_view.
#pragma once

#include "core/converse_record/converse_record.h"
#include "core/panels/runtime_area.h"
#include "wyn/return_codes.h"

namespace wyn {

ReturnCode converse_panel(RecordView record);
ReturnCode get_input(RecordView record);

// READ-PANEL: loads the panel and makes it the window's panel, in a new window when none is open.
ReturnCode read_panel(const Name& name);
// DISPLAY-WINDOW: the current window with its toolbar, menu and subpanels.
void display_current_window();

// Register one of the program's areas with the current panel.
void set_panel_fields(ProgramArea area);
void set_panel_colors(ProgramArea area);
void set_panel_types(ProgramArea area);
void set_panel_states(ProgramArea area);

} // namespace wyn
