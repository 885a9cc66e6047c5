// The window in which a subpanel field shows its panel.
#pragma once

#include "core/panels/current.h"

namespace wyn {

// A false window when the field has no value, or no window of that name is open.
Window subpanel_window_of(const Field& field);

} // namespace wyn
