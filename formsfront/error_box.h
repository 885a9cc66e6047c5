// The front end's own message box, which works even when the library does not.
#pragma once

#include <windows.h>

namespace wyn::forms {

// Whichever button the user takes, the front end goes on alike.
inline void ask_ok_cancel(const char* text) {
    MessageBoxA(nullptr, text, "Forms editor", MB_TASKMODAL | MB_ICONQUESTION | MB_OKCANCEL);
}

} // namespace wyn::forms
