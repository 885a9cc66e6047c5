/*
 * Keeps a toolbar in the parent window above its child and moves both windows as the toolbar
 * comes, goes or changes height. The functions start from the current window and let
 * toolbar_height say whether there is a toolbar at all. Loading, sizing and clearing act on
 * whichever window is current, so the code keeps switching between parent and child, and an opened
 * or closed toolbar leaves the child current. The parent's height includes the toolbar and counts
 * in the parent's own cells.
 */
#include "core/toolbars/toolbar.h"

#include "core/configuration/options.h"
#include "core/panels/current.h"
#include "core/panels/shared_areas.h"
#include "core/toolbars/toolbar_parent.h"
#include "core/window_lifecycle/activation.h"
#include "core/window_lifecycle/closing.h"
#include "core/window_table/position_units.h"
#include "core/window_table/redisplay_hooks.h"
#include "core/window_table/window_hooks.h"
#include "core/window_table/window_table.h"
#include "wyn/records/panel_def.h"
#include "wyn/records/window_def.h"

namespace wyn {
namespace {

// False when the window has none.
Window parent_of(const Window& child) {
    const Window frame = frame_window_of(child);
    return frame == child ? Window{} : frame;
}

int toolbar_height(const Window& child) {
    // The -1 of no_toolbar_panel counts as 0 here, as does a window without a parent, so callers
    // can add and subtract the result freely.
    return parent_of(child) ? std::max<int>(child[window_def::toolbar_rows], 0) : 0;
}

ReturnCode activate(const Window& window) {
    return window ? activate_named_window(window[window_def::name]) : rc::not_found;
}

void resize(const Window& window) {
    select_window(window);
    select_window_panel();
    size_panel_window();
}

int load_into_parent(const Window& child, const Name& panel) {
    // The panel is loaded for the current window, so the parent has to be current during the load
    // and the child again afterwards.
    activate(parent_of(child));
    const int height = load_toolbar_panel(panel);
    activate(child);
    return height;
}

// Gives the parent another cell size along one axis, at the same size in pixels.
void change_cell_size(const Window& parent, Word cell_size, Word size, int new_cell_size) {
    // The size goes first because it needs the old cell size: a width of 300 in cells of 1 becomes
    // 37 in cells of 8, the remainder being dropped. The new cell size must not be 0.
    parent.set(size, parent[size] * parent[cell_size] / new_cell_size);
    parent.set(cell_size, new_cell_size);
}

void display_toolbar_panel(const Window& child) {
    // Kept before the parent is activated, since that replaces the current panel with the
    // toolbar's.
    const Panel panel = current.panel;
    const Window parent = parent_of(child);
    activate_internal(parent[window_def::name]);
    if (!main_options().toolbar_switch && !has_ibm_flag(ibm_flag::compatibility_mode))
        share_program_areas(panel, current.panel);
    // Done once per parent: a later display finds INIT-SW done and leaves the panel's INITIAL-SW
    // alone.
    if (parent[window_def::init_sw] != InitState::done) {
        parent.set(window_def::init_sw, InitState::done);
        current.panel.set(panel_def::initial_sw, InitialState::loaded);
    }
    display_window();
    activate_internal(child[window_def::name]);
}

void display_empty_parent(const Window& parent) {
    const Restore selection{current};
    select_window(parent);
    refresh_window_menu();
    display_window();
}

} // namespace

ReturnCode open_toolbar(RecordView record) {
    const Window child = current.window;
    const Window parent = parent_of(child);
    if (!parent) return rc::not_found;

    // Read before TOOLBAR-ROWS changes, so that reopening adds only the difference: from 40 to 55
    // the parent grows by 15.
    int old_height = toolbar_height(child);
    const int given_height = record[window_def::height];
    child.set(window_def::toolbar_rows,
              given_height != 0 ? given_height : load_into_parent(child, record[window_def::panel_name]));
    // 0 would say that there is no parent.
    if (child[window_def::toolbar_rows] == 0) child.set(window_def::toolbar_rows, no_toolbar_panel);
    const int height = toolbar_height(child);

    if (const int cell = record[window_def::cell_width]; cell > 0)
        change_cell_size(parent, window_def::cell_width, window_def::width, cell);
    if (const int cell = record[window_def::cell_height]; cell > 0) {
        // The old height must move to the new unit before the parent's cell height is overwritten:
        // 40 in cells of 1 is 5 in cells of 8.
        old_height = old_height * parent[window_def::cell_height] / cell;
        change_cell_size(parent, window_def::cell_height, window_def::height, cell);
    }
    parent.add(window_def::height, height - old_height);
    // From parent cells to position units: a height of 5 in cells of 8, with a unit of 4, puts the
    // child at row 10.
    child.set(window_def::row, height * parent[window_def::cell_height] / window_y_unit());
    resize(parent);
    resize(child);
    if (given_height != 0) current.panel = {}; // the toolbar's panel is yet to be defined
    current.field = {};
    return rc::ok;
}

ReturnCode activate_toolbar() {
    return toolbar_height(current.window) > 0 ? activate(parent_of(current.window)) : rc::not_found;
}

ReturnCode deactivate_toolbar() {
    return is_toolbar_parent(current.window) ? activate(find_window(toolbar_child_id(current.window))) : rc::not_found;
}

void display_toolbar() {
    const Window child = current.window;
    if (toolbar_height(child) > 0) display_toolbar_panel(child);
    else if (const Window parent = parent_of(child)) display_empty_parent(parent);
}

ReturnCode close_toolbar() {
    const Window child = current.window;
    const Window parent = parent_of(child);
    const int height = toolbar_height(child);
    if (height == 0) return rc::not_found;

    activate(parent);
    clear_window_panels();
    activate(child);
    child.set(window_def::row, 0);
    child.set(window_def::toolbar_rows, no_toolbar_panel);
    resize(child);
    // Uses the height read at the start; by now toolbar_height would answer 0, as TOOLBAR-ROWS
    // says there is no toolbar.
    parent.add(window_def::height, -height);
    resize(parent);
    // Sizing the parent left it selected, so the child and its panel are made current again.
    select_window(child);
    select_window_panel();
    return rc::ok;
}

} // namespace wyn
