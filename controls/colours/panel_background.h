// The ground of the current panel.
#pragma once

#include "controls/fills/inch_units.h"

namespace wyn {

// Its total size when it has one, else its visible size.
CellCount panel_extent();

void paint_panel_background();

} // namespace wyn
