// The subpanel field: its value names a panel that is shown in its place.
#pragma once

namespace wyn {

// True when a window was opened or found for the subpanel, or its panel loaded.
bool open_subpanel_field();

// The cursor has reached the field. True when it goes on into the subpanel: KEY is then -3, and the caller
// answers the action that returns with a window switch.
bool input_subpanel_field();

} // namespace wyn
