#include "core/menus/menu.h"
#include "core/panels/current.h"
#include "core/panels/panel_store.h"
#include "core/panels/screen_hooks.h"
#include "core/window_table/redisplay_hooks.h"
#include "core/window_table/window_hooks.h"
#include "core/window_table/window_table.h"
#include "wyn/records/window_def.h"

namespace wyn {

void redisplay_window_panels(int window_id) {
    if (!select_window_by_id(window_id)) return;
    const Window window = current.window;
    const bool from_scratch = window[window_def::init_sw] != InitState::done;
    if (from_scratch) fill_window_background();
    refresh_window_menu();
    window.set(window_def::has_disabled_buttons, false);

    if (from_scratch) {
        for (const Panel& panel : panels_of_window(window_id))
            if (panel) display_panel(panel.name(), PanelsShown::all);
        window.set(window_def::init_sw, InitState::done);
    } else if (window[window_def::panel_name].given()) {
        display_panel(window[window_def::panel_name]);
    }
}

void refresh_window_menu() {
    if (current.window[window_def::menu_rows] != 0 && window_menu(current.window)) show_window_menu();
}

void resize_window_fields(int old_width, int old_height) {
    // SET-WINDOW-DEF has already put the new size into the entry, so only it knows the old one.
    if (current.window[window_def::name] == window_table.resize_window_name) {
        if (window_table.resize_old_width != -1) old_width = window_table.resize_old_width;
        if (window_table.resize_old_height != -1) old_height = window_table.resize_old_height;
    }
    reflow_anchored_fields(old_width, old_height);
}

} // namespace wyn
