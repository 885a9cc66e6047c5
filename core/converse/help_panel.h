// Help shown as a panel in a window of its own. Each of these answers the key that ended the help, or 0 when its
// window could not be opened. The help has a converse record of its own: the caller's must be remembered again.
#pragma once

#include "wyn/name.h"

namespace wyn {

int show_help_and_close(Name panel_name);

// Enter or a selection stores the chosen line into the current field. Remembers the caller's record itself.
int choose_value_from_help(Name panel_name, void* caller_record);

} // namespace wyn
