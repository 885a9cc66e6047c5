/*
 * Decides what a right click does: open a field's edit menu, report a key to the program, pop up a
 * window's menu, or nothing. `use_of_right_click` picks the outcome from the click menu mode, the
 * converse record's mouse switch and the window's place under the host window, before the clicked
 * window is selected. `on_right_click` then stores the mouse position, looks for the field below
 * it and passes the result on through `events` or a menu. A false result means the click was not
 * used here.
 */
#include "core/configuration/options.h"
#include "core/converse_record/converse_record.h"
#include "core/panels/current.h"
#include "core/panels/panel_store.h"
#include "core/window_table/window_table.h"
#include "windows/classes/window_classes.h"
#include "windows/context/window_scope.h"
#include "windows/mouse/capture.h"
#include "windows/mouse/clicks.h"
#include "windows/runtime_hooks.h"
#include "wyn/key_codes.h"
#include "wyn/records/converse_data.h"
#include "wyn/records/field_def.h"
#include "wyn/records/window_def.h"

namespace wyn {
namespace {

// What the release of the right button does.
enum class Use {
    nothing,
    edit_menu,
    report,
    own_menu, // inside a host window there is no menu bar, so the menu pops up instead
    owners_menu,
};

// Worked out at the first call and then kept in `clicks`, so the flags are not asked again until
// the mode is back at `unknown`. The compatibility flag is tested first and wins over custom copy
// mode.
ClickMenuMode click_menu_mode() {
    if (clicks.click_menu_mode == ClickMenuMode::unknown) {
        clicks.click_menu_mode = has_ibm_flag(ibm_flag::compatibility_mode) ? ClickMenuMode::edit_menu
                                 : is_custom_copy_mode()                    ? ClickMenuMode::edit_menu_unless_reported
                                                                            : ClickMenuMode::none;
    }
    return clicks.click_menu_mode;
}

// The edit menu is tested before reporting: in mode `edit_menu` even a program that asked for
// right clicks gets none, while `edit_menu_unless_reported` gives way to it.
Use use_of_right_click(HWND window) {
    const MouseMode mode = converse_record[converse_data::mouse_sw];
    const bool reported = mode == MouseMode::right_clicks || mode == MouseMode::all_clicks;
    const ClickMenuMode menu = click_menu_mode();
    if (menu == ClickMenuMode::edit_menu || (menu == ClickMenuMode::edit_menu_unless_reported && !reported))
        return Use::edit_menu;
    if (reported) return Use::report;

    const HWND host = window_layer.host_window;
    if (host == nullptr) return Use::nothing;
    // A direct child of the host shows its own menu, a grandchild that of its owner; anything
    // deeper gets nothing.
    if (GetParent(window) == host) return Use::own_menu;
    return GetParent(GetParent(window)) == host ? Use::owners_menu : Use::nothing;
}

// Selects each panel in turn, and the one that was hit stays selected on return.
Field field_under_mouse_in_any_panel() {
    for (const Panel& panel : panels_of_window(current.window[window_def::window_id])) {
        select_panel(panel);
        if (Field hit = field_under_mouse()) return hit;
    }
    return {};
}

void open_edit_menu(HWND window, POINT point, Field hit, const Field& cursor) {
    if (!hit) hit = field_under_mouse_in_any_panel();
    if (!hit || hit[field_def::ctrl_type] != ControlKind::custom) return;
    field_context_menu(window, point.x, point.y, hit.panel() == cursor.panel() ? cursor.id() : 0,
                       mouse_window_cell().x);
}

void pop_up_menu_of(const Window& holder, HWND window, POINT point) {
    const HMENU menu = menu_handle(holder);
    const POINT corner = point_in(HWND_DESKTOP, point, window);
    if (menu != nullptr) TrackPopupMenu(menu, TPM_RIGHTBUTTON, corner.x, corner.y, 0, window, nullptr);
}

// A right click is measured from the capture window's own corner, also where a split partner lies above it.
bool lies_in_capture_window(POINT point) {
    const CaptureArea& area = capture.area;
    return point.x >= 0 && point.x < area.width && point.y >= 0 && point.y < area.height;
}

} // namespace

bool on_right_click(HWND window, POINT point, RightClick kind) {
    // Cleared before the early returns, so a release that is turned down below still ends its
    // double click.
    const bool ends_double_click = kind == RightClick::release && std::exchange(clicks.right_double_pending, false);
    const Use use = converse_record ? use_of_right_click(window) : Use::nothing;
    if (use == Use::nothing || !is_current_window(window)) return false;
    if (events.capture_state == CaptureState::fixed && !lies_in_capture_window(point)) return false;

    // Read before `WindowScope` selects the clicked window, whose field may be a different one.
    const Field cursor = current.field;
    const WindowScope keep_selection{window};
    if (!keep_selection || current.window[window_def::width] <= 0 || !current.panel) return true;
    store_mouse_position(point.x, point.y);
    const Field hit = field_under_mouse();
    events.hover_field_id = hit.id();

    if (kind == RightClick::double_click) {
        // Only a mark: the key is set by the release that follows, as `double_right` instead of
        // `click_right`.
        clicks.right_double_pending = true;
    } else if (kind == RightClick::press_in_control) {
        if (!hit[field_def::return_right_click]) return false;
        events.pending_key = key::click_right;
    } else if (use == Use::edit_menu) {
        open_edit_menu(window, point, hit, cursor);
    } else if (use == Use::report) {
        events.pending_key = ends_double_click ? key::double_right : key::click_right;
    } else if (!ends_double_click && !hit) {
        pop_up_menu_of(use == Use::own_menu ? current.window : owner_of(current.window), window, point);
    }
    return true;
}

} // namespace wyn
