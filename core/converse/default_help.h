// The help that is shown for a name that no panel file has: a scrolling list of the lines of a text file.
#pragma once

#include "wyn/name.h"

namespace wyn {

// Opens a window of that name with its panel. False, with nothing defined, when the window cannot be opened.
bool open_default_help(Name name);

} // namespace wyn
