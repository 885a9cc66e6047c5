// The modeless Find dialog. It lives across calls and is fed by the library's message loop.
#pragma once

#include "wyn/bytes.h"
#include "wyn/return_codes.h"

#include <windows.h>

namespace wyn {

// FIND-TEXT: opens the dialog, copies the text out of an open one, or with a request of -1 closes it.
void find_text_dialog(ReturnCode request, Bytes text);
// The message loop offers every message here first. True when the dialog took it.
bool pass_dialog_message(MSG& message);
// The lParam of the dialog's "commdlg_FindReplace" message.
void on_find_dialog_message(LPARAM notification);

} // namespace wyn
