/*
 * Handles the messages of splitter fields, which the user drags sideways, and of windowed statics.
 * A splitter converts mouse positions to its parent's client coordinates, so the drag is followed
 * in the parent's terms. The press captures the mouse and stores the position, moves go to the
 * drag tracking once the parent passes is_capture_window, and the release leaves a key and a field
 * id in the shared events record.
 */
#include "windows/classes/minor_windows.h"

#include "controls/field_controls/field_control.h"
#include "controls/field_controls/owner_drawing.h"
#include "controls/images/image_field.h"
#include "core/panels/edited_panel.h"
#include "windows/classes/guarded_procedure.h"
#include "windows/context/window_scope.h"
#include "windows/mouse/capture.h"
#include "windows/mouse/clicks.h"
#include "wyn/key_codes.h"

namespace wyn {
namespace {

void show_sideways_pointer() { SetCursor(LoadCursor(nullptr, IDC_SIZEWE)); }

// Only the panel editor shows where a splitter field is.
void paint_splitter_field(HWND window) {
    const Paint paint{window};
    const WindowScope scope{GetParent(window)};
    // The scope comes first because the field is looked up among the panels of the window that it
    // made current.
    if (!scope || !select_window_panel() || !select_field_of_control(window)) return;
    if (!is_being_edited(current.panel)) return;
    paint_field_window(paint.dc());
}

void store_position_in_parent(HWND window, LPARAM l) {
    const HWND parent = GetParent(window);
    const WindowScope scope{parent};
    // With the splitter's client origin at (200, 30) in the parent, a message at (3, 5) is stored
    // as (203, 35).
    const POINT point = point_in(parent, point_of(l), window);
    store_mouse_position(point.x, point.y);
}

bool on_splitter_mouse_move(HWND window, WPARAM keys, LPARAM l) {
    const HWND parent = GetParent(window);
    if (!is_capture_window(parent)) {
        show_sideways_pointer();
        return true;
    }
    const POINT point = point_in(parent, point_of(l), window);
    return track_mouse_drag(parent, keys, MAKELPARAM(point.x, point.y));
}

} // namespace

LRESULT splitter_field_proc(HWND window, UINT message, WPARAM w, LPARAM l) {
    switch (message) {
    case WM_PAINT: paint_splitter_field(window); return 0;
    case WM_MOUSEMOVE:
        if (on_splitter_mouse_move(window, w, l)) return 0;
        break;
    case WM_LBUTTONDOWN:
        SetCapture(window);
        show_sideways_pointer();
        store_position_in_parent(window, l);
        break;
    case WM_LBUTTONUP:
        ReleaseCapture();
        store_position_in_parent(window, l);
        events.pending_key = key::split;
        events.key_item_id = field_id_of_control(GetDlgCtrlID(window));
        break;
    }
    return DefWindowProcA(window, message, w, l);
}

LRESULT status_window_proc(HWND window, UINT message, WPARAM w, LPARAM l) {
    switch (message) {
    case WM_CREATE: return 0;
    // Reports the background as erased, so that nothing is filled in before WM_PAINT draws the
    // static.
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: {
        const Paint paint{window};
        if (!IsRectEmpty(&paint.area())) paint_static_control(window, paint.dc());
        return 0;
    }
    case WM_USER: ShowWindow(window, SW_HIDE); return 0;
    default: return DefWindowProcA(window, message, w, l);
    }
}

} // namespace wyn
