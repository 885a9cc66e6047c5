#include "core/window_table/container_state.h"

#include "core/files/search_path.h"
#include "core/panels/current.h"
#include "core/panels/edited_panel.h"
#include "core/window_table/window_table.h"
#include "wyn/records/panel_def.h"
#include "wyn/records/window_def.h"

namespace wyn {
namespace {

constexpr size_t max_opened_windows = 50;
constexpr size_t max_container_windows = 20;

int current_window_id() { return current.window[window_def::window_id]; }

} // namespace

bool is_container_panel(const Panel& panel) { return panel[panel_def::container] && !is_being_edited(panel); }

void reset_container_state() {
    container.container_window = 0;
    container.opened_windows.clear();
}

void end_container_of_panel() {
    if (current_window_id() == container.container_window) {
        reset_container_state();
        container.popups.clear();
    }
    std::erase(container.container_windows, current_window_id());
}

bool window_in_active_container() {
    if (container.container_window == 0 || !current.window) return false;
    if (container.container_toolbar_owner != 0 && current_window_id() == container.container_toolbar_owner) return true;
    return std::ranges::count(owner_chain(current.window), find_window(container.container_window)) != 0;
}

void list_container_window(int window_id) {
    std::vector<int>& listed = container.container_windows;
    if (listed.size() < max_container_windows && std::ranges::count(listed, window_id) == 0)
        listed.push_back(window_id);
}

bool any_container_window() { return !container.container_windows.empty(); }

void note_window_opened() {
    container.window_opened_flag = true;
    const bool reported =
        current.panel[panel_def::return_on_window_open] || (container.container_window != 0 && file_callback_was_set());
    if (reported && container.opened_windows.size() < max_opened_windows)
        container.opened_windows.push_back(current_window_id());
}

void pop_popup_level() {
    if (!container.popups.empty() && container.popups.back().window_id == current_window_id())
        container.popups.pop_back();
}

} // namespace wyn
