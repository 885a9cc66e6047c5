// Keeping the screen in step with fields that are changed or removed. The routines that the model calls are among
// its screen hooks.
#pragma once

#include "core/panels/panel.h"
#include "core/panels/screen_hooks.h"

namespace wyn {

// A stored panel carries the handles of the session that wrote it, so only a shown field's handle counts.
bool has_live_control(const Field& field);

} // namespace wyn
