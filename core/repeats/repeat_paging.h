// SET-REPEAT-EXT and GET-REPEAT-EXT: the program hands a repeat group its occurrences a block at a time.
#pragma once

#include "wyn/record_view.h"
#include "wyn/return_codes.h"

namespace wyn {

ReturnCode set_repeat_ext(RecordView record);
ReturnCode get_repeat_ext(RecordView record);

} // namespace wyn
