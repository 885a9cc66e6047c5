/*
 * Keeps the Windows mouse capture in step with the one the program asked for, through a state that
 * is none, fixed, dragging or released. A drag capture is let go when the pointer leaves the
 * capture area and taken again when it returns to a window taking part, while a drag past an edge
 * with more panel behind it scrolls. Each mouse move first settles the capture and then goes on to
 * the outline and split line tracking. The windows and areas are shared through `capture`, the
 * state through `events`, and both have to change together.
 */
#include "windows/mouse/capture.h"

#include "controls/mouse/mouse_shapes.h"
#include "core/panels/current.h"
#include "core/window_table/position_units.h"
#include "core/window_table/window_scrolling.h"
#include "core/window_table/window_table.h"
#include "windows/classes/guarded_procedure.h"
#include "windows/context/handles.h"
#include "windows/field_windows/hints.h"
#include "windows/mouse/drag_tracking.h"
#include "wyn/records/window_def.h"

namespace wyn {
namespace {

constexpr DWORD autoscroll_interval = 50; // milliseconds

CaptureArea client_area_of(HWND window) {
    const RECT client = client_rect(window);
    return {0, 0, client.right, client.bottom};
}

// Of the current window.
void compute_capture_area() {
    capture.area = client_area_of(window_handle());
    // Without an owner the partner is left as it was, so a new capture has to clear it before
    // coming here.
    if (current.window[window_def::ownr_id] != 0)
        capture.split_partner_window =
            find_split_partner(capture.area, current.window[window_def::row] * window_y_unit());
}

// There is room while the displacement is short of the hidden part: a panel 120 wide in a window
// 80 wide can go right while hor_disp is below 40.
ScrollRoom scroll_room(const Window& window) {
    return {
        .left = window[window_def::hor_disp] > 0,
        .right = window[window_def::hor_disp]<window[window_def::tot_width] - window[window_def::width],
                                              .up = window[window_def::vert_disp]> 0,
        .down = window[window_def::vert_disp] < window[window_def::tot_height] - window[window_def::height],
    };
}

constexpr ScrollCode scroll_code_of(CaptureZone zone) {
    switch (zone) {
    case CaptureZone::scroll_left: return ScrollCode::column_left;
    case CaptureZone::scroll_right: return ScrollCode::column_right;
    case CaptureZone::scroll_up: return ScrollCode::line_up;
    case CaptureZone::scroll_down: return ScrollCode::line_down;
    default: return ScrollCode::none;
    }
}

void autoscroll(ScrollCode code) {
    const DWORD now = GetTickCount();
    // The unsigned difference stays right when the tick count wraps around to 0.
    if (now - capture.last_autoscroll_tick <= autoscroll_interval) return;
    capture.last_autoscroll_tick = now;

    // The outline is off while the contents move, and the exposed part is painted at once, so that
    // the outline goes back onto finished contents.
    const bool had_outline = take_outline_off();
    window_scroll(code);
    UpdateWindow(window_handle());
    if (had_outline) put_outline_back();
}

void follow_held_capture(HWND window, POINT point) {
    // A fixed capture takes no notice of moves until a press inside has been noted.
    if (events.capture_state == CaptureState::fixed && !capture.fixed_capture_pressed_inside) return;
    // The second window has its own area, in its own client pixels, and leaving it lets go without
    // any scrolling.
    if (window == capture.second_window) {
        if (capture.second_area.contains(point.x, point.y)) return;
        ReleaseCapture();
        events.capture_state = CaptureState::released;
        return;
    }
    const CaptureZone zone = capture_hit_zone(point);
    if (zone == CaptureZone::outside) suspend_mouse_capture();
    else if (zone != CaptureZone::inside) autoscroll(scroll_code_of(zone));
}

void follow_released_capture(HWND window) {
    // The second window takes the capture directly; the others go through resume_mouse_capture,
    // which tests the pointer against the main area.
    if (window == capture.second_window) {
        SetCapture(window);
        events.capture_state = CaptureState::dragging;
    } else if (is_capture_window(window) || IsChild(capture.capture_hwnd, window)) {
        resume_mouse_capture();
    }
}

} // namespace

void set_mouse_capture(CaptureKind kind, int second_window_id) {
    if (window_handle() == nullptr) return;
    capture.capture_hwnd = window_handle();
    capture.split_partner_window = nullptr;
    compute_capture_area();
    capture.second_window = window_handle(find_window(second_window_id));
    capture.second_area = client_area_of(capture.second_window);

    // The drag is held at once only if the pointer is within the area. Otherwise it begins as
    // released and waits for the pointer.
    if (kind == CaptureKind::drag) return resume_mouse_capture();
    // A capture already held keeps its state; only the windows and areas above are renewed.
    if (events.capture_held()) return;
    SetCapture(capture.capture_hwnd);
    capture.fixed_capture_pressed_inside = false;
    events.capture_state = CaptureState::fixed;
}

void release_mouse_capture() {
    // The state is cleared before ReleaseCapture, which sends WM_CAPTURECHANGED during the call.
    // With no capture asked for, one that some other window holds is left alone.
    if (std::exchange(events.capture_state, CaptureState::none) != CaptureState::none) ReleaseCapture();
    capture.capture_hwnd = nullptr;
    capture.second_window = nullptr;
    capture.split_partner_window = nullptr;
}

void suspend_mouse_capture() {
    if (events.capture_state != CaptureState::dragging) return;
    events.capture_state = CaptureState::released;
    ReleaseCapture();
}

void resume_mouse_capture() {
    if (events.capture_held()) return;
    POINT pointer{};
    GetCursorPos(&pointer);
    // GetCursorPos answers in screen pixels, while the area is in the capture window's client
    // pixels.
    const bool within = capture_hit_zone(point_in(capture.capture_hwnd, pointer, HWND_DESKTOP)) != CaptureZone::outside;
    if (within) SetCapture(capture.capture_hwnd);
    // The state follows what Windows reports, not what was requested, so a capture that was not
    // obtained counts as released.
    const bool held = within && GetCapture() == capture.capture_hwnd;
    events.capture_state = held ? CaptureState::dragging : CaptureState::released;
}

bool is_capture_window(HWND window) {
    // Unused handles are null, so a null window would otherwise match them.
    return events.capture_state != CaptureState::none && window != nullptr &&
           (window == capture.capture_hwnd || window == capture.second_window ||
            window == capture.split_partner_window);
}

void refresh_capture_area() {
    if (is_current_window(capture.capture_hwnd)) compute_capture_area();
}

CaptureZone capture_hit_zone(POINT point) {
    // While the split line is dragged, a point beyond an edge counts as outside and does not
    // scroll.
    const bool dragging = clicks.left_button_down && !dragging_split_line();
    return zone_at(capture.area, point.x, point.y, dragging, scroll_room(current.window));
}

void on_pointer_over_control(HWND window) {
    if (events.capture_state == CaptureState::released && is_capture_window(window)) follow_released_capture(window);
}

bool track_mouse_drag(HWND window, WPARAM keys, LPARAM position) {
    // The button may have been released where no message reached this window. The flag is only
    // cleared here, so a button pressed elsewhere does not begin a drag.
    if ((keys & MK_LBUTTON) == 0) clicks.left_button_down = false;
    cancel_hint_and_hover();

    const POINT point = point_of(position);
    // This comes before track_mouse, which reads the capture state to decide whether an outline
    // may move.
    if (events.capture_held()) follow_held_capture(window, point);
    else if (events.capture_state == CaptureState::released) follow_released_capture(window);
    track_mouse(point, clicks.left_button_down);
    return show_program_cursor();
}

} // namespace wyn
