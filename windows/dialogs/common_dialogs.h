// The font, colour and file dialogs of Windows. Each answers 1 at once under "?CDB", else 0 even when cancelled.
#pragma once

#include "wyn/record_view.h"
#include "wyn/return_codes.h"

namespace wyn {

ReturnCode query_font(RecordView font);
ReturnCode query_color(RecordView colour);
ReturnCode query_file(RecordView file);

} // namespace wyn
