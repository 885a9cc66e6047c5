// What each directive stands for.
#pragma once

#include "generator/template/run_state.h"

namespace wyn::generator {

// The cursor stands behind the directive's token, and is moved past whatever else belongs to the directive.
Expansion expand_directive(Run& run, const Directive& directive, Cursor& cursor, bool emit);

// For operands: the directive at the cursor, as in a line that is written, or else the plain character there.
Expansion take_operand_piece(Run& run, Cursor& cursor);

bool at_value_directive(const Cursor& cursor);

} // namespace wyn::generator
