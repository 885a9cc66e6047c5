// Windows gives keys to the control that has the focus. Those that mean something to the panel, such as
// Tab, Enter and the function keys, are addressed to the panel window instead.
#pragma once

#include "wyn/records/field_def.h"

#include <windows.h>

namespace wyn {

// Where the cursor is, taken before messages are dispatched that may change the selection.
struct FocusSnapshot {
    HWND window = nullptr;
    HWND control = nullptr;
    ControlKind kind = ControlKind::custom; // also without a current field
    Protection output = Protection::none;
    Usage usage = Usage::standard;
    bool hosted = false;
    bool no_return_in_multi_line = false;
};

FocusSnapshot build_focus_snapshot();

// May change the message's window and character. False when a hosted control has consumed it.
bool route_message(MSG& message, const FocusSnapshot& snapshot);

} // namespace wyn
