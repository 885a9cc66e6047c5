// Colours by their number. Those up to 10 are built in; the others are entries of the colour table.
#pragma once

#include "wyn/record_view.h"
#include "wyn/return_codes.h"

namespace wyn {

inline constexpr int last_built_in_colour = 10;

// CO-ID 0 asks for a number, which is written back.
void set_color_def(RecordView record);
ReturnCode get_color_def(RecordView record);
ReturnCode delete_color(int number);

// The colour's 8-byte groups from its foreground ('f') or background ('b') on: a gradient's end follows the
// background. Empty when the table has no such colour. The bytes point into the table.
Bytes find_color(int number, char side);
bool has_color(int number);
// The font that the colour names; 0 for none.
int color_font_id(int number);

} // namespace wyn
