// The pointer over a field that has a window of its own.
#pragma once

#include <windows.h>

namespace wyn {

// The pointer has come to the field: chooses the field's cursor, if it has one, and shows it.
void enter_field_cursor(HWND window);

// While the field holds the capture, for the pointer inside and outside it.
void show_field_cursor();
void show_ordinary_cursor();

void forget_field_cursor();

} // namespace wyn
