/*
 * Keeps the order of the window table and the current window, panel and field in step.
 * activate_internal does the table's part, and the two functions built on it touch the screen only
 * after it succeeded and only if there is a Windows window.
 */
#include "core/window_lifecycle/activation.h"

#include "core/panels/current.h"
#include "core/panels/panel_store.h"
#include "core/window_table/window_entries.h"
#include "core/window_table/window_hooks.h"
#include "core/window_table/window_table.h"
#include "wyn/records/window_def.h"

namespace wyn {
namespace {

// A window without a panel must not be left with another window's panel as the current one.
void follow_with_panel() {
    if (activate_panel(current.window[window_def::panel_name]) == rc::ok) return;
    // The window's panel could not be selected, but a current panel that belongs to this window
    // may stay.
    if (current.panel.owner_window_id() == current.window[window_def::window_id]) return;
    current.panel = {};
    current.field = {};
}

} // namespace

bool is_on_screen() { return current.window[window_def::hide_sw] != ShowState::no_window; }

ReturnCode activate_internal(const Name& window) {
    // An unknown name leaves the table's order and the current panel alone.
    if (!select_window_by_name(window)) return rc::not_found;
    move_window_to_front(current.window);
    follow_with_panel();
    return rc::ok;
}

ReturnCode activate_named_window(const Name& window) {
    const ReturnCode result = activate_internal(window);
    if (result == rc::ok && is_on_screen()) activate_window();
    return result;
}

ReturnCode bring_named_window_to_foreground(const Name& window) {
    const ReturnCode result = activate_named_window(window);
    if (result == rc::ok && is_on_screen()) bring_to_foreground();
    return result;
}

void deactivate_window() {
    if (all_windows().size() < 2) return;
    move_window_to_end(first_window());
    // The first window is asked for again because the move changed it: A, B, C becomes B, C, A,
    // and B is now current.
    select_window(first_window());
    follow_with_panel();
}

ReturnCode activate_panel(const Name& panel) {
    if (!select_loaded_panel(panel)) return rc::not_found;
    current.window.set(window_def::panel_name, panel);
    current.field = {};
    return rc::ok;
}

} // namespace wyn
