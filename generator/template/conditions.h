// Conditions: $027$071=(128), or $if $var-11 = 128.
#pragma once

#include "generator/template/run_state.h"

namespace wyn::generator {

// Of the text behind an if or an or directive.
bool evaluate_condition(Run& run, const Directive& directive, Cursor& cursor);

// Runs the lines up to the end-if, and writes those of the branch that holds.
void run_condition(Run& run, const Directive& directive, Cursor& cursor, bool emit);

} // namespace wyn::generator
