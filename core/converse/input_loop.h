// The input loop: converse steps until one returns to the program, with window switches, the toolbar and help
// handled on the way.
#pragma once

#include "wyn/record_view.h"
#include "wyn/return_codes.h"

namespace wyn {

// Remembers the converse record and takes input in the current window; not_found when there is no panel.
ReturnCode input_loop(RecordView record);

// For the converse step, after a window switch: makes the window switched to current with its panel.
void reactivate_panel_after_switch();

} // namespace wyn
