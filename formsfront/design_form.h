// The form under design: the panel in the editor's edit window.
#pragma once

#include "wyn/name.h"

#include <windows.h>

namespace wyn::forms {

// Makes it the current panel, and answers its name.
Name select_design_panel();
// As the design window names it just now.
Name design_panel_name();

// Gives it the look of paper: flat, and on the window colour unless it has a colour of its own.
void reload_design_panel();

// Makes it as large as the printer's page, and marks the edge of that with a frame.
void show_page_outline(HDC printer);

} // namespace wyn::forms
