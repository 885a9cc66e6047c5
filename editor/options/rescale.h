// Giving the edited panel another cell size without changing how it looks.
#pragma once

#include "wyn/record_buffer.h"

namespace wyn::editor {

// `session.panel` holds the new cell size and `window`, the edit window's definition, the old one. Sets both, and
// leaves in `window` what was set.
void rescale_edited_panel(RecordBuffer& window);

} // namespace wyn::editor
