// What painters need while a panel is printed into the current context.
#pragma once

#include <windows.h>

#include <string_view>

namespace wyn {

// Screen pixels, at 96 to the inch, as the printer's.
int printer_x(int pixels);
int printer_y(int pixels);
// 1 on the screen.
int printer_line_width();

// The context on which screen fonts are measured.
HDC reference_dc();

// Sends the text straight to the printer. A backslash and two hexadecimal digits stand for one byte.
void printer_escape_passthrough(std::string_view text);

// Prints the current radio-button or check-box field.
void print_button_field(bool selected, std::string_view caption);

} // namespace wyn
