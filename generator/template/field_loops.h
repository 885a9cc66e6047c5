// The loops over fields, with their own directives for repeat groups and for gaps in the program's data.
#pragma once

#include "generator/template/run_state.h"

namespace wyn::generator {

// `order` is the loop's directive, which says what fields it takes and in which order.
void loop_fields(Run& run, Code order, bool emit);

// Down times across; 1 without a repeat group.
int occurrences_of(const Definition* repeat);

} // namespace wyn::generator
