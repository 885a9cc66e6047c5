// The modeless Find dialog. It lives across calls and is fed by the library's message loop.
#pragma once

#include "wyn/bytes.h"
#include "wyn/return_codes.h"

#include <windows.h>

namespace wyn {

// FIND-TEXT: opens the dialog, copies the text out of an open one, or with a request of -1 closes it.
void find_text_dialog(ReturnCode request, Bytes text);
// Null while the dialog is closed.
HWND find_dialog_window();
// For the dialog's "commdlg_FindReplace" message with FR_DIALOGTERM.
void forget_find_dialog();

} // namespace wyn
