// Printing what a window, or the whole screen, shows.
#pragma once

#include "controls/images/picture_geometry.h"
#include "wyn/name.h"
#include "wyn/records/field_def.h"

namespace wyn {

// Into the current context. The name is "DESKTOP", or a window's name up to a point. The mode is an image field's:
// natural size, fitted in proportion, or else stretched over the box.
void capture_to_printer(std::string_view name, Box box, SpecialFormat mode);

// Asks for a printer and prints the window across the page. An empty name is the screen, a blank one the active window.
void print_screen(Name name);

} // namespace wyn
