#include "core/window_table/window_table.h"

#include "core/configuration/options.h"
#include "core/panels/current.h"
#include "core/panels/object_head.h"
#include "core/panels/panel_store.h"
#include "core/text/numbers.h"
#include "core/window_table/window_entries.h"
#include "wyn/records/window_def.h"

namespace wyn {
namespace {

constexpr int highest_window_id = 100;
constexpr std::string_view toolbar_parent_prefix = "$par";

template <class T>
Window find_window_with(Value<T> item, const auto& value) {
    for (const auto& place : window_table.places)
        if (const Window window{place.serial}; window[item] == value) return window;
    return {};
}

bool is_main_window(const Window& window) {
    switch (window[window_def::bor_type]) {
    case WindowBorder::main:
    case WindowBorder::resizable:
    case WindowBorder::unowned_dialog: return true;
    case WindowBorder::standard: return window[window_def::menu_rows] != 0;
    default: return false;
    }
}

bool select_if_found(const Window& window) {
    if (window) current.window = window;
    return static_cast<bool>(window);
}

void release_objects_of(const Window& window) {
    const Restore selection{current};
    current.window = window;
    const int id = window[window_def::window_id];
    for (const Panel& panel : panels_of_window(id)) release_panel(panel.name());
    for (const HeapObject& menu : objects_of_window(id)) free_object(menu);
}

} // namespace

std::vector<Window> all_windows() {
    std::vector<Window> windows;
    for (const auto& place : window_table.places) windows.emplace_back(place.serial);
    return windows;
}

Window first_window() { return window_table.places.empty() ? Window{} : Window{window_table.places.front().serial}; }

Window find_window(int id) { return find_window_with(window_def::window_id, id); }

Window find_window(const Name& name) { return find_window_with(window_def::name, name); }

Window owner_of(const Window& window) {
    const int owner = window[window_def::ownr_id];
    return owner > 0 ? find_window(owner) : Window{};
}

std::vector<Window> owner_chain(const Window& window) {
    std::vector<Window> chain;
    // Owners may form a cycle.
    for (Window link = window; link && std::ranges::count(chain, link) == 0; link = owner_of(link))
        chain.push_back(link);
    return chain;
}

void select_window(const Window& window) { current.window = window; }

bool select_window_by_id(int id) { return select_if_found(find_window(id)); }

bool select_window_by_name(const Name& name) {
    return select_if_found(name.empty() ? first_window() : find_window(name));
}

bool select_window_panel() {
    current.panel = loaded_panel(current.window[window_def::panel_name]);
    current.field = {};
    return static_cast<bool>(current.panel);
}

void select_first_window() {
    current.window = first_window();
    current.panel = {};
    current.field = {};
    if (const Name panel = current.window[window_def::panel_name]; panel.given()) load_panel(panel);
}

Window next_active_window(const Window& after, bool any) {
    if (after[window_def::ownr_id] != 0) return owner_of(after);
    if (!any && has_own_flag(own_flag::no_owners)) return {};

    Window first_on_screen;
    bool counts = !after;
    for (const Window& window : all_windows()) {
        if (counts && window[window_def::handle.low] != 0) {
            if (any || is_main_window(window)) return window;
            if (!first_on_screen) first_on_screen = window;
        }
        counts = counts || window == after;
    }
    return first_on_screen;
}

int lowest_free_window_id() {
    for (int id = 1; id <= highest_window_id; ++id)
        if (!find_window(id)) return id;
    return 0;
}

void remove_window_entry(int id) {
    const Window window = find_window(id);
    if (!window || (id != 0 && id == window_table.closing_window_id)) return;
    release_objects_of(window);
    erase_window_entry(window);
}

bool is_toolbar_parent_name(const Name& name) { return name.text().starts_with(toolbar_parent_prefix); }

bool is_toolbar_parent(const Window& window) { return is_toolbar_parent_name(window[window_def::name]); }

Name toolbar_parent_name(int child_id) {
    return std::string_view{std::string{toolbar_parent_prefix} + format_number(child_id, 4)};
}

int toolbar_child_id(const Window& parent) {
    if (!is_toolbar_parent(parent)) return 0;
    return parse_digits(parent[window_def::name].text().substr(toolbar_parent_prefix.size()));
}

Window frame_window_of(const Window& window) {
    if (window[window_def::toolbar_rows] == 0) return window;
    const Window owner = owner_of(window);
    return is_toolbar_parent(owner) ? owner : window;
}

void remember_panel_to_restore() { window_table.restore_panel_name = current.panel.name(); }

} // namespace wyn
