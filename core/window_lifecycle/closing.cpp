#include "core/window_lifecycle/closing.h"

#include "controls/fills/fills.h"
#include "core/containers/subpanels.h"
#include "core/converse_record/converse_record.h"
#include "core/panels/current.h"
#include "core/panels/panel_store.h"
#include "core/panels/screen_hooks.h"
#include "core/window_lifecycle/activation.h"
#include "core/window_table/window_hooks.h"
#include "core/window_table/window_table.h"
#include "wyn/records/window_def.h"

namespace wyn {
namespace {

void destroy_window(const Window& window) {
    const int id = window[window_def::window_id];
    select_window(window);
    select_window_panel();
    pop_popup_level();
    if (window[window_def::hide_sw] != ShowState::no_window) {
        const Restore closing{window_table.closing_window_id, id};
        close_panel_window();
    }
    remove_window_entry(id);
    select_first_window();
}

// Owners may form a cycle, so `under_way` lists the windows whose closing has begun.
void close_with_owned_windows(const Window& window, std::vector<Window>& under_way) {
    if (!window || std::ranges::count(under_way, window) != 0) return;
    under_way.push_back(window);
    for (const Window& other : all_windows())
        if (owner_of(other) == window) close_with_owned_windows(other, under_way);
    if (!window) return;

    const Window frame = frame_window_of(window);
    destroy_window(window);
    if (!frame) return;
    activate_named_window(frame[window_def::name]);
    close_with_owned_windows(frame, under_way);
}

} // namespace

void close_window_tree(int id) {
    std::vector<Window> under_way;
    close_with_owned_windows(find_window(id), under_way);
    select_first_window();
}

ReturnCode close_window() {
    forget_converse_record();
    if (!current.window) return rc::not_found;
    close_window_tree(current.window[window_def::window_id]);
    return rc::ok;
}

ReturnCode clear_window_panels() {
    forget_converse_record();
    const Window window = current.window;
    if (!window) return rc::not_found;

    close_container_subwindows();
    for (const Panel& panel : panels_of_window(window[window_def::window_id])) {
        const Name name = panel.name();
        clear_panel_display(name);
        release_panel(name);
    }
    current.panel = {};
    current.field = {};
    if (window[window_def::hide_sw] != ShowState::no_window) invalidate_field_area(0, 0, whole_window, 0);
    window.set(window_def::init_sw, InitState::pending);
    window.set(window_def::panel_name, Name{});
    if (window[window_def::paint_sw] == PaintState::displayed)
        window.set(window_def::paint_sw, PaintState::paint_arrived);
    return rc::ok;
}

} // namespace wyn
