// Procedures that see a control's messages before its class does.
#pragma once

#include <windows.h>

#include <optional>

namespace wyn {

// Answers a message itself, or with no result leaves it to the control.
using MessageFilter = std::optional<LRESULT> (*)(HWND control, UINT message, WPARAM w, LPARAM l);

// For the life of the control. The filter that was added last runs first.
void add_message_filter(HWND control, MessageFilter filter);

// A coloured list or combo box takes no clicks while its field is display only.
void guard_against_clicks(HWND control);

// Has the current field's control show the field's hint, when it asks for that.
void subclass_field_control();

} // namespace wyn
