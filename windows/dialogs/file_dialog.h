// The open, save and folder dialogs behind QUERY-FILE.
#pragma once

#include "wyn/record_view.h"

namespace wyn {

// FI-NAME brings the pattern and the title, and takes the answer: all zero bytes when the user cancelled, or
// when the answer does not fit.
void run_file_dialog(RecordView file);

} // namespace wyn
