// The ground of the current panel.
#pragma once

namespace wyn {

void paint_panel_background();

} // namespace wyn
