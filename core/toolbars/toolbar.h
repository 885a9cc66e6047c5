// The five toolbar functions. All work on the current window: the toolbar's child or, to deactivate, its parent.
#pragma once

#include "wyn/record_view.h"
#include "wyn/return_codes.h"

namespace wyn {

ReturnCode open_toolbar(RecordView record);
ReturnCode activate_toolbar();
ReturnCode deactivate_toolbar();
void display_toolbar();
ReturnCode close_toolbar();

} // namespace wyn
