// Message boxes, owned by a window of the calling thread so that none attaches to another program's.
#pragma once

#include "core/trace/application_hooks.h"
#include "wyn/record_view.h"

#include <windows.h>

namespace wyn {

// DISPLAY-MESSAGE.
void display_message(RecordView message);
// Answers IDOK, IDYES and so on.
int message_box_timed(HWND owner, std::string_view text, std::string_view caption, UINT type);
// Null when the foreground window is another thread's.
HWND foreground_window_of_thread();

} // namespace wyn
