// Making windows and their panels the active ones.
#pragma once

#include "wyn/name.h"
#include "wyn/return_codes.h"

namespace wyn {

// Whether the current window has a Windows window, hidden or not.
bool is_on_screen();

// ACTIVATE-INTERNAL: the window goes to the front of the table and is current with its panel.
ReturnCode activate_internal(const Name& window);
// ACTIVATE-WINDOW: on the screen as well.
ReturnCode activate_named_window(const Name& window);
// BRING-TO-FOREGROUND: above other applications too.
ReturnCode bring_named_window_to_foreground(const Name& window);
// DEACTIVATE-WINDOW: the active window goes to the end of the table.
void deactivate_window();

// ACTIVATE-PANEL: a panel loaded for the current window becomes current and the window's panel; no field is current.
ReturnCode activate_panel(const Name& panel);

} // namespace wyn
