/*
 * Builds the parent window that carries a toolbar and passes the child's title and show state on
 * to it. The parent starts as a copy of the child's definition in cells of one pixel; then the
 * child gives up its menu, status bar and frame state. This happens either on a record before its
 * window is opened, or on an existing table entry, where the parent's creation waits for the
 * toolbar panel's height. The steps rely on the parent being current while it is set up.
 */
#include "core/toolbars/toolbar_parent.h"

#include "core/panels/current.h"
#include "core/panels/panel_store.h"
#include "core/window_lifecycle/activation.h"
#include "core/window_lifecycle/opening.h"
#include "core/window_table/position_units.h"
#include "core/window_table/window_definition.h"
#include "core/window_table/window_entries.h"
#include "core/window_table/window_hooks.h"
#include "core/window_table/window_table.h"
#include "wyn/records/panel_def.h"
#include "wyn/records/window_def.h"

namespace wyn {
namespace {

// The parent is the child's definition measured in pixels, and taller by the toolbar.
Window open_parent_like(RecordView child, int toolbar_height) {
    const Window parent = add_window_from(child);
    select_window(parent);
    parent.set(window_def::name, toolbar_parent_name(0));
    init_window_metrics();
    // Added after the metrics are set and before the totals are taken, so that the total height
    // includes the toolbar.
    parent.add(window_def::height, toolbar_height);
    parent.set(window_def::tot_width, parent[window_def::width]);
    parent.set(window_def::tot_height, parent[window_def::height]);
    parent.set(window_def::size_in_hundredths, false);
    parent.set(window_def::cell_width, 1);
    parent.set(window_def::cell_height, 1);
    // The copy still carries the child's panel, which does not belong to the parent.
    parent.set(window_def::panel_name, Name{});
    parent.set(window_def::toolbar_rows, 0);
    parent.set(window_def::size_children_to_fit, true);
    parent.set(window_def::sbar_sw, ScrollBars::none);
    parent.set(window_def::colr, 0);
    return open_added_window(parent) ? parent : Window{};
}

// Maximising and minimising are for the parent.
void drop_frame_state(const auto& child) {
    const ShowState show = child[window_def::hide_sw];
    if (show == ShowState::maximised || show == ShowState::minimised) child.set(window_def::hide_sw, ShowState::normal);
}

// The current window is the parent, whose position unit is the child's too.
void make_child_of_parent(const auto& child, int toolbar_height) {
    child.set(window_def::ownr_id, current.window[window_def::window_id]);
    // Whole units only: a height of 30 with a unit of 4 gives row 7.
    child.set(window_def::row, toolbar_height / window_y_unit());
    child.set(window_def::col, 0);
    child.set(window_def::menu_rows, 0);
    child.set(window_def::menu_name, Name{});
    child.set(window_def::bor_type,
              child[window_def::toolbar_sunken_border] ? WindowBorder::sunken : WindowBorder::none);
    child.set(window_def::status_bar, false);
    drop_frame_state(child);
}

} // namespace

Window open_toolbar_parent_window(RecordView child) {
    const int height = std::max<int>(child[window_def::toolbar_rows], 0);
    const Window parent = open_parent_like(child, height);
    // When the parent fails to open, the child's record stays unchanged.
    if (parent) make_child_of_parent(child, height);
    return parent;
}

bool put_under_toolbar(const Name& toolbar_panel) {
    const Window child = current.window;
    const Bytes entry = entry_of(child);
    // A copy, so that the child's own entry keeps its HIDE-SW, which the parent receives further
    // down.
    std::vector<uint8_t> definition{entry.begin(), entry.end()};
    // The parent's Windows window has to wait until the toolbar's height is known.
    RecordView::within(definition).set(window_def::hide_sw, ShowState::no_window);
    const Window parent = open_parent_like(RecordView::within(definition), 0);
    if (!parent) return false;

    // The parent is current since open_parent_like, so the panel becomes the parent's. A panel
    // that does not load gives -1, which counts as a height of 0.
    const int height = std::max(load_toolbar_panel(toolbar_panel), 0);
    parent.add(window_def::height, height);
    parent.set(window_def::name, toolbar_parent_name(child[window_def::window_id]));
    // Must come before make_child_of_parent, which resets a maximised or minimised child to
    // normal; the parent would otherwise never learn of that state.
    parent.set(window_def::hide_sw, child[window_def::hide_sw]);
    child.set(window_def::toolbar_rows, height != 0 ? height : no_toolbar_panel);
    make_child_of_parent(child, height);

    // A child that is to have no Windows window yet leaves its parent without one too.
    if (parent[window_def::hide_sw] != ShowState::no_window && !create_panel_window()) return false;
    if (parent[window_def::system_menu] != 0) set_system_menu_options();
    return activate_internal(child[window_def::name]) == rc::ok;
}

int load_toolbar_panel(const Name& name) {
    if (!name.given() || !is_loaded(load_panel(name))) return no_toolbar_panel;
    current.window.set(window_def::panel_name, name);
    return current.panel[panel_def::height];
}

void set_parent_window_title() {
    const Window child = current.window;
    // Without a parent, frame_window_of answers the child itself, which the comparison below
    // detects. The selection returns to the child at the end of the function.
    const Restore selection{current.window, frame_window_of(child)};
    if (current.window != child) set_window_caption(child[window_def::title]);
}

void set_parent_show_state() {
    const Window child = current.window;
    const Restore selection{current.window, frame_window_of(child)};
    if (current.window == child) return;
    // The parent takes the state first; after drop_frame_state the child no longer holds maximised
    // or minimised.
    current.window.set(window_def::hide_sw, child[window_def::hide_sw]);
    drop_frame_state(child);
    apply_show_state();
}

} // namespace wyn
