// Grid panels: header and data fields laid out as a table whose columns the user can resize. layout_grid itself is
// among the model's screen hooks.
#pragma once

#include "core/panels/screen_hooks.h"

namespace wyn {

// When the converse record's key says that a divider was dragged, resizes its column and answers true.
bool resize_grid_column(RecordView converse);

} // namespace wyn
