// The message line of a panel that has no status bar, painted at the bottom of the window's client area.
#pragma once

#include <string_view>

namespace wyn {

// Nothing is painted in a window that shows less than its whole height.
void paint_bottom_line(bool draw_line, std::string_view text);

} // namespace wyn
