// Hosted controls: windows that an outside library makes and drives for image fields of TYPE 5.
#pragma once

#include "core/panels/panel.h"
#include "wyn/hosted_control.h"
#include "wyn/return_codes.h"

#include <windows.h>

#include <array>
#include <string_view>

namespace wyn {

// Of the current field. The extension of the name in the value chooses the library.
void create_hosted_control(std::string_view value);
bool has_hosted_control(const Field& field);
// Has the current field's control paint itself into the context.
void paint_hosted_control(std::string_view value, HDC dc);

// The record is a KX4-OCX-PARM or an older form of it, for the current field's control. Both answer the RET-CODE
// that the library leaves in it, or 0 when the field has no library.
ReturnCode set_hosted_property(void* record);
ReturnCode get_hosted_property(void* record);
// Tells the libraries that are loaded from now on to work in their other mode.
void set_hosted_mode();

// True when the .NET library has consumed the message.
bool pretranslate_hosted_message(MSG& message);

// A control's message to its panel window, which belongs to its library.
inline constexpr UINT hosted_control_message = 0x360;
void forward_control_notification(HWND window, LPARAM l);

// In place of a control's id: the event is the drop-down of the last combo box.
inline constexpr int16_t combo_drop_down_event = -1;
using EventName = std::array<char, event_name_length>;
// Asks which control an event came from and what it is called. True when the program is to hear of it.
bool query_control_event(int16_t& id, int event_index, EventName& name);

// END-SESSION: destroys the controls that are left, and unloads the libraries.
void unload_hosted_libraries();

} // namespace wyn
