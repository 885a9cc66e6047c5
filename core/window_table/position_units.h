// Pixels per unit of the current window's ROW and COL.
#pragma once

namespace wyn {

int window_x_unit();
int window_y_unit();

} // namespace wyn
