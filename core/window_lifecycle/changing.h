// SET-WINDOW-DEF: a window's definition changes and its Windows window follows.
#pragma once

#include "wyn/record_view.h"
#include "wyn/return_codes.h"

namespace wyn {

ReturnCode set_window_def(RecordView record);

// Turns the current window's TOT-WIDTH and TOT-HEIGHT into cells when they are in hundredths of an inch.
void convert_total_size();

} // namespace wyn
