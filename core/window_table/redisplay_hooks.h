// What window procedures ask of the window functions above them (defined in core/window_lifecycle).
#pragma once

namespace wyn {

// Makes the window current and displays its panel, or all of its panels while its INIT-SW is set.
void redisplay_window_panels(int window_id);
// Shows the changes made to the current window's menu.
void refresh_window_menu();
// The current window had this size before: reflows its anchored items.
void resize_window_fields(int old_width, int old_height);

} // namespace wyn
