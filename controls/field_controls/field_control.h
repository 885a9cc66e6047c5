// What the Windows controls of all kinds of field have in common: their ids, where their handles are kept
// and how they are made.
#pragma once

#include "controls/field_controls/control_state.h"
#include "core/panels/current.h"
#include "wyn/hosted_control.h"
#include "wyn/records/field_def.h"

#include <windows.h>

#include <string>

namespace wyn {

// Null when the field has no control.
HWND field_control_handle(const Field& field = current.field);
void store_field_control_handle(const Field& field, HWND control);

struct ControlPlace {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};
// The field's rectangle in the client area. A HEIGHT of 0 stands for a line `default_height` tenths of a pixel
// high (240 for 24 pixels), in whole tenths of the window's cell.
ControlPlace field_control_place(const Field& field, int default_height = 0);
int field_control_id(bool coloured);
// The rule for push buttons, lists and scroll bars.
bool wants_coloured_control();

// Creates the current field's control as a child of the current window, in the current font, and stores its
// handle. Null when Windows refuses, and while printing.
HWND create_field_control(std::string_view class_name, std::string_view text, DWORD style, ControlPlace place, int id);
// Null unless the current field is a spin button.
HWND spin_partner_handle();

// To the current field's control. Controls are Unicode windows, so that they can show any of the program's texts.
LRESULT send_to_control(UINT message, WPARAM w = 0, LPARAM l = 0);
LRESULT send_text_to_control(UINT message, WPARAM w, std::string_view text);
std::wstring window_text(HWND control);

// Whether the control lies in the part of the window that is being painted, or no painting is under way.
bool control_in_paint_area(HWND control);

} // namespace wyn
