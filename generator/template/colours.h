// Colours in the notations of generated sources.
#pragma once

#include "generator/template/run_state.h"

namespace wyn::generator {

// The name or the RGB digits of one side of the current item's colour; outside all loops, of the panel's.
std::string context_colour_text(Run& run, Code code);

// The number that COBOL screen sections give a named colour.
int special_colour_code(Run& run, int colour, Code code);

} // namespace wyn::generator
