// SET-WINDOW-DEF: a window's definition changes and its Windows window follows.
#pragma once

#include "wyn/record_view.h"
#include "wyn/return_codes.h"

namespace wyn {

ReturnCode set_window_def(RecordView record);

} // namespace wyn
