// Taking panels out of the current window.
#pragma once

#include "core/panels/screen_hooks.h"
#include "wyn/return_codes.h"

namespace wyn {

ReturnCode clear_panel(Name name);
// Loads the named panel and clears the window's other panels that lie wholly inside it.
ReturnCode clear_overlaid_panels(Name name);

} // namespace wyn
