// The format directives, which stand right before a value directive and rewrite its text: $035$026N22(2).
#pragma once

#include "generator/template/run_state.h"

namespace wyn::generator {

bool is_format(Code code);

// The cursor stands behind the format's token. Without a value there, the line just goes on.
Expansion format_dimension(Run& run, Code code, Cursor& cursor);

} // namespace wyn::generator
