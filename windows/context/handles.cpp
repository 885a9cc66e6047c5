/*
 * Reads and writes the native handles kept in window entries, and finds the window, panel or field
 * that belongs to a handle. Handles are read from the entry at the time of the call, so a lookup
 * sees what set_window_handle stored last. The select functions change the shared current
 * selection, which later steps then work on. The last few functions wrap rectangle and point
 * conversions.
 */
#include "windows/context/handles.h"

#include "controls/field_controls/field_control.h"
#include "core/panels/current.h"
#include "core/panels/panel_store.h"
#include "core/repeats/repeat_groups.h"
#include "core/window_table/window_table.h"
#include "fields/records/field_selection.h"
#include "wyn/records/field_def.h"
#include "wyn/records/window_def.h"

namespace wyn {

HWND window_handle(const Window& window) { return reinterpret_cast<HWND>(window[window_def::handle]); }

HWND window_handle() { return window_handle(current.window); }

void set_window_handle(const Window& window, HWND handle) {
    window.set(window_def::handle, reinterpret_cast<uint64_t>(handle));
}

Window window_of(HWND handle) {
    // An entry whose window is still being created holds a null handle, so a null argument would
    // otherwise match it in the loop.
    if (handle == nullptr) return {};
    if (is_current_window(handle)) return current.window;
    for (const Window& window : all_windows())
        if (window_handle(window) == handle) return window;
    return {};
}

HMENU menu_handle(const Window& window) { return reinterpret_cast<HMENU>(window[window_def::menu_handle]); }

void set_menu_handle(const Window& window, HMENU menu) {
    window.set(window_def::menu_handle, reinterpret_cast<uint64_t>(menu));
}

// A null name yields the module of the running program, even when this code is linked into a DLL.
HINSTANCE host_instance() { return GetModuleHandleA(nullptr); }

bool select_field_of_control(HWND control, bool search_other_panels) {
    const int id = field_id_of_control(GetDlgCtrlID(control));
    // The id alone does not decide, since several panels may have a field with the same id. The
    // field must also show this very control.
    const auto owns_control = [&](const Panel& panel) { return field_control_handle(panel.field(id)) == control; };
    if (owns_control(current.panel)) return set_current_field(id);
    if (!search_other_panels) return false;

    for (const Panel& panel : panels_of_window(current.window[window_def::window_id])) {
        if (!owns_control(panel)) continue;
        // The panel has to be current before the field is selected by its id.
        select_panel(panel);
        return set_current_field(id);
    }
    return false;
}

bool set_current_field(int id) {
    if (!select_field(id)) return false;
    if (const int repeat_id = current.field[field_def::repeat_id]) select_repeat(repeat_id);
    return true;
}

RECT client_rect(HWND window) {
    RECT area{};
    GetClientRect(window, &area);
    return area;
}

RECT window_rect_in(HWND window, HWND reference) {
    RECT area{};
    GetWindowRect(window, &area);
    // Two points are passed so that both corners are converted, the rectangle being read as a pair
    // of POINTs.
    MapWindowPoints(HWND_DESKTOP, reference, reinterpret_cast<POINT*>(&area), 2);
    return area;
}

POINT point_in(HWND reference, POINT point, HWND window) {
    MapWindowPoints(window, reference, &point, 1);
    return point;
}

} // namespace wyn
