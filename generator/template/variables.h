// Changing the user variables. The cursor stands behind the directive's token.
#pragma once

#include "generator/template/run_state.h"

namespace wyn::generator {

// Nothing when it is empty.
Expansion user_variable_text(const Run& run, size_t slot);

// $050$041+(5), or $set $var-1 + 5
void set_user_variable(Run& run, Cursor& cursor);

// $inspect $var-1 replacing "A" by "B"
void inspect_replacing(Run& run, Cursor& cursor);

} // namespace wyn::generator
