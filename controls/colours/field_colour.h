// Which colour number a field is drawn in.
#pragma once

#include <cstdint>

namespace wyn {

// The colour itself; for 0 the panel's (except on paper), and failing that the window's.
uint8_t effective_colour(uint8_t colour);

enum class FieldColour {
    raw,          // the program's colour area, else the colour last displayed, else COLR; 0 for none
    effective,    // the same through effective_colour
    program_only, // the program's colour area alone
};
// Of the current field.
uint8_t field_color(FieldColour kind);

// The colour of a field with this CUR-COLR while it has the cursor; 0 when it keeps its own.
uint8_t effective_cursor_colour(uint8_t field_cursor_colour);

} // namespace wyn
