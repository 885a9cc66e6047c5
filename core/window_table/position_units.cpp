#include "core/window_table/position_units.h"

#include "core/panels/current.h"
#include "wyn/records/window_def.h"

namespace wyn {

int window_x_unit() { return current.window[window_def::position_in_pixels] ? 1 : 2; }
int window_y_unit() { return current.window[window_def::position_in_pixels] ? 1 : 4; }

} // namespace wyn
