// The loop over a panel and its translations, which a language file supplies.
#pragma once

#include "generator/template/run_state.h"

namespace wyn::generator {

// The cursor stands before the file's name.
void make_language_panels(Run& run, Cursor& cursor, bool emit);

} // namespace wyn::generator
