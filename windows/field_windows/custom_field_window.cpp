#include "windows/field_windows/custom_field_window.h"

#include "controls/colours/colour_cache.h"
#include "controls/colours/control_colours.h"
#include "controls/images/image_field.h"
#include "controls/images/image_traits.h"
#include "core/panels/current.h"
#include "windows/classes/guarded_procedure.h"
#include "windows/context/handles.h"
#include "windows/context/window_scope.h"
#include "windows/desktop/screen_effects.h"
#include "windows/field_windows/field_cursor.h"
#include "windows/field_windows/field_press.h"
#include "windows/field_windows/hints.h"
#include "windows/mouse/capture.h"
#include "wyn/records/field_def.h"

namespace wyn {
namespace {

void clear_background(HWND window, HDC dc) {
    const Border border = current.field[field_def::bor_type];
    const bool rounded = border == Border::button_none_rounded || border == Border::button_rounded_line;
    if (rounded || is_transparent_picture() || current.field[field_def::no_icon_background_clear]) return;
    const RECT area = client_rect(window);
    FillRect(dc, &area, colour_brush(current_field_colour_id(), ColourSide::background));
}

void on_paint(HWND window) {
    const Paint paint{window};
    if (window == hint.popup) return paint_hint(window, paint.dc());
    const WindowScope scope{GetParent(window)};
    if (!scope || !select_window_panel() || !select_field_of_control(window)) return;
    clear_background(window, paint.dc());
    paint_field_window(paint.dc());
}

void on_destroy(HWND window) {
    if (window == hint.popup) hint.popup = nullptr;
    if (window == hint.field_window) {
        cancel_hint(HintEnd::plain);
        hint.field_window = nullptr;
        field_press.pressed_field_window = nullptr;
    }
    // Windows may give its handle to the next window that is made.
    if (window == field_press.pressed_field_window) field_press.reset();
}

void on_button_up(HWND window) {
    if (std::exchange(field_press.pointer_outside_field, false)) {
        forget_field_cursor();
        ReleaseCapture();
    }
    press_custom_field(window, Press::up);
}

void on_captured_move_inside(HWND window) {
    show_field_cursor();
    if (hint.state == HintState::waiting) start_hint(window, HintCapture::take);
    else if (std::exchange(field_press.pointer_outside_field, false)) press_custom_field(window, Press::came_back);
}

// The capture is held either for a hint or for a press.
void on_captured_move_outside(HWND window) {
    if (hint.state != HintState::idle) {
        forget_field_cursor();
        cancel_hint(HintEnd::pointer_left);
        press_custom_field(window, Press::cancel);
        return;
    }
    show_ordinary_cursor();
    if (!std::exchange(field_press.pointer_outside_field, true)) press_custom_field(window, Press::left);
}

void on_pointer_arrival(HWND window, WPARAM keys) {
    enter_field_cursor(window);
    if (hint.state != HintState::releasing_capture) cancel_hint(HintEnd::pointer_moved);
    if (hint.state != HintState::idle || (keys & MK_LBUTTON) != 0) return;
    start_hint(window, HintCapture::take);
    press_custom_field(window, Press::cancel);
}

void on_mouse_move(HWND window, WPARAM keys, LPARAM position) {
    const RECT area = client_rect(window);
    if (GetCapture() == window) {
        if (PtInRect(&area, point_of(position))) on_captured_move_inside(window);
        else on_captured_move_outside(window);
    } else if (const HWND parent = GetParent(window); is_capture_window(parent)) {
        const POINT point = point_in(parent, point_of(position), window);
        track_mouse_drag(parent, keys, MAKELPARAM(point.x, point.y));
    } else {
        on_pointer_arrival(window, keys);
    }
}

} // namespace

LRESULT custom_field_proc(HWND window, UINT message, WPARAM w, LPARAM l) {
    switch (message) {
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: on_paint(window); return 0;
    case WM_DESTROY: on_destroy(window); return 0;
    case WM_SETFOCUS: toggle_selection_rect(window, SelectionRectEvent::got_focus); return 0;
    case WM_KILLFOCUS: toggle_selection_rect(window, SelectionRectEvent::lost_focus); return 0;
    case WM_TIMER: show_hint(window, HintCapture::take); return 0;
    case WM_LBUTTONDOWN:
        if (press_custom_field(window, Press::down)) cancel_hint(HintEnd::pointer_moved);
        return 0;
    case WM_LBUTTONUP: on_button_up(window); return 0;
    case WM_LBUTTONDBLCLK: press_custom_field(window, Press::double_click); return 0;
    case WM_MOUSEMOVE:
        if (window != hint.popup) on_mouse_move(window, w, l);
        return 0;
    default: return DefWindowProcA(window, message, w, l);
    }
}

} // namespace wyn
