// The mouse pointer that the program has chosen.
#pragma once

#include "wyn/return_codes.h"

#include <string_view>

namespace wyn {

// Codes beside the shapes 0 to 12.
inline constexpr int arrow_unless_chosen = -1;
inline constexpr int ask_whether_chosen = -2; // answers 1 for yes

ReturnCode set_mouse_shape(int code);
// A ".cur" or ".ani" file.
ReturnCode set_mouse_file(std::string_view name);

// Sets the program's pointer again, for when Windows asks for one. False when it has chosen none.
bool show_program_cursor();

} // namespace wyn
