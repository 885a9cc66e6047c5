/*
 * Offers each message to five groups of handlers in turn; the first that gives an answer ends the
 * search, and a message that none answers goes to DefWindowProcA. Input does not act on the panel
 * here: the handlers record it in events, mostly as pending_key, sometimes with a window, field or
 * detail beside it. Handlers that return by_default may have done work already and still want the
 * standard treatment. Typed input for a window without an entry in the window table skips the
 * groups altogether.
 */
#include "windows/panel_window/panel_window.h"

#include "controls/colours/control_colours.h"
#include "controls/colours/palette_change.h"
#include "controls/field_controls/owner_drawing.h"
#include "controls/hosted/hosted_controls.h"
#include "controls/mouse/mouse_shapes.h"
#include "controls/scrolling/scroll_messages.h"
#include "core/panels/current.h"
#include "core/window_table/window_table.h"
#include "windows/classes/guarded_procedure.h"
#include "windows/classes/window_classes.h"
#include "windows/context/window_scope.h"
#include "windows/creation/tab_pages.h"
#include "windows/desktop/child_captions.h"
#include "windows/desktop/end_session_policy.h"
#include "windows/desktop/notify_icon.h"
#include "windows/desktop/screen_effects.h"
#include "windows/dialogs/find_dialog.h"
#include "windows/events/focus.h"
#include "windows/events/input_wait.h"
#include "windows/mouse/capture.h"
#include "windows/mouse/clicks.h"
#include "windows/mouse/wheel.h"
#include "windows/panel_window/activation.h"
#include "windows/panel_window/commands.h"
#include "windows/panel_window/key_messages.h"
#include "windows/panel_window/painting.h"
#include "windows/sizing/size_change.h"
#include "windows/status_bar/status_bar.h"
#include "wyn/key_codes.h"
#include "wyn/records/window_def.h"

#include <optional>

namespace wyn {
namespace {

// What the procedure returns; none leaves the message to Windows.
using Answer = std::optional<LRESULT>;
// Empty and zero are different answers. An empty one passes the message on to the next group and
// at last to Windows, while done holds the value 0, which ends the search and is returned to the
// sender.
constexpr Answer by_default;
constexpr Answer done = 0;

constexpr Answer done_if(bool handled) { return handled ? done : by_default; }

// GetParent gives no owner for an overlapped window that is not a popup, so GW_OWNER is asked
// next. A control in a dialog owned by a main window is thus followed to the dialog and then to
// the main window. A window counts as above itself, and a null window gives false.
bool is_at_or_above(HWND ancestor, HWND window) {
    while (window != nullptr && window != ancestor) {
        const HWND parent = GetParent(window);
        window = parent != nullptr ? parent : GetWindow(window, GW_OWNER);
    }
    return window != nullptr;
}

// Only the program closes a window.
void on_window_close(HWND window) {
    // The caller answers WM_CLOSE with done in every case, because DefWindowProcA would destroy
    // the window. If the input scope is refused, the close is reported as key::app_close only when
    // the policy has the bit for it and the closed window is the current one or above it;
    // otherwise nothing is recorded.
    if (const InputScope input{window}; input) {
        // The window id is recorded only when the close has moved input to another window.
        if (input.switched()) events.switch_window_id = current.window[window_def::window_id];
        events.pending_key = key::close;
    } else if ((end_session_policy(end_query::policy) & end_policy_reports_close) &&
               is_at_or_above(window, window_handle())) {
        events.pending_key = key::app_close;
    }
}

// Timers and mouse capture are let go first, while the window still has its entry; the entry goes
// last.
void on_window_destroy(HWND handle) {
    forget_timeout_of(handle);
    if (handle == status_timer_window()) stop_status_indicators();
    if (handle == capture.capture_hwnd) {
        release_mouse_capture();
        window_table.capture_window_id = 0;
    } else if (handle == capture.second_window) {
        // The second window may be known without holding the capture, so the capture is suspended
        // only if Windows says that this window has it.
        if (GetCapture() == handle) suspend_mouse_capture();
        capture.second_window = nullptr;
    }
    // A handle whose entry is already gone is skipped. Otherwise the dying window is made current
    // just while its entry is removed.
    if (const Window window = window_of(handle)) {
        const WindowScope scope{handle};
        remove_window_entry(window[window_def::window_id]);
    }
}

Answer on_mouse_activate_message(HWND window, LPARAM l) {
    // Hit-test codes are signed: HTERROR arrives as 0xFFFE and must be read as -2, not 65534.
    switch (on_mouse_activate(window, static_cast<short>(LOWORD(l)))) {
    case MouseActivation::activate: return MA_ACTIVATE;
    // Windows also discards the click, so no button message follows it.
    case MouseActivation::refuse: return MA_NOACTIVATEANDEAT;
    default: return by_default;
    }
}

// The life, place and activation of the window.
Answer on_window_message(HWND window, UINT message, WPARAM w, LPARAM l) {
    switch (message) {
    case WM_CREATE: return done;
    case WM_DESTROY: on_window_destroy(window); return by_default;
    case WM_CLOSE: on_window_close(window); return done;
    // The comparison gives 1, which lets the session end, when the policy is 0; any other policy
    // gives 0, which refuses.
    case WM_QUERYENDSESSION: return end_session_policy(end_query::session_end) == 0;
    case WM_ENDSESSION: return done;
    case WM_MOVE: on_window_move(window, point_of(l)); return done;
    case WM_SIZE: handle_window_size(window, w, {LOWORD(l), HIWORD(l)}); return done;
    case WM_GETMINMAXINFO: return done_if(window_min_max_info(window, *reinterpret_cast<MINMAXINFO*>(l)));
    // The high word tells whether the window is minimized, so only the low word is compared.
    // Activation by a click, WA_CLICKACTIVE, counts as active too.
    case WM_ACTIVATE: on_window_activate(window, LOWORD(w) != WA_INACTIVE); return by_default;
    case WM_ACTIVATEAPP: on_activate_app(w != 0); return by_default;
    case WM_MOUSEACTIVATE: return on_mouse_activate_message(window, l);
    case WM_SETFOCUS:
        on_set_focus(window);
        toggle_selection_rect(window, SelectionRectEvent::got_focus);
        return by_default;
    case WM_KILLFOCUS:
        on_kill_focus(window, reinterpret_cast<HWND>(w));
        toggle_selection_rect(window, SelectionRectEvent::lost_focus);
        return by_default;
    case WM_NEXTDLGCTL: return done;
    default: return by_default;
    }
}

Answer on_paint_message(HWND window, UINT message, WPARAM w, LPARAM l) {
    switch (message) {
    case WM_ERASEBKGND: return TRUE; // the paint fills the background
    case WM_PAINT:
        // Comes before the painting, so that the caret is not on the screen while the panels are
        // drawn over its place.
        put_caret_away_for_paint(window);
        paint_panel_window(window);
        return done;
    case WM_DRAWITEM: draw_owner_button(window, *reinterpret_cast<const DRAWITEMSTRUCT*>(l)); return done;
    case WM_PALETTECHANGED: repaint_after_palette_change(reinterpret_cast<HWND>(w)); return by_default;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC: {
        const HBRUSH brush =
            answer_control_colour(reinterpret_cast<HDC>(w), reinterpret_cast<HWND>(l), window_layer.edit_options);
        // A null brush must become an empty answer, so that Windows supplies its standard colours;
        // returned as 0 it would end the search without a brush.
        return brush != nullptr ? Answer{reinterpret_cast<LRESULT>(brush)} : by_default;
    }
    default: return by_default;
    }
}

Answer on_key_message(HWND window, UINT message, WPARAM w, LPARAM l) {
    switch (message) {
    case WM_KEYDOWN: on_key_down(w, l); return done;
    case WM_CHAR: on_character(w, l); return done;
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
    case WM_SYSCHAR:
    // Windows makes its menu commands from these messages by default, so done also stops the menu
    // bar from reacting to the key.
    case WM_SYSCOMMAND: return done_if(on_system_message(window, message, w, l));
    case WM_MENUCHAR:
        // With MF_POPUP a drop-down menu is open and the character belongs to its options, so the
        // panel is not asked.
        if (HIWORD(w) == MF_POPUP || !panel_takes_menu_character(static_cast<char>(w))) return by_default;
        return MAKELRESULT(0, MNC_CLOSE);
    case WM_HELP: handle_help_request(window, *reinterpret_cast<const HELPINFO*>(l)); return done;
    default: return by_default;
    }
}

Answer on_mouse_message(HWND window, UINT message, WPARAM w, LPARAM l) {
    switch (message) {
    case WM_MOUSEMOVE: return done_if(track_mouse_drag(window, w, l));
    case WM_SETCURSOR:
        // Moves over a child control do not reach this window as WM_MOUSEMOVE, but the control
        // passes WM_SETCURSOR up to its parent with itself in w. The answer stays by_default so
        // that the cursor still gets set.
        if (reinterpret_cast<HWND>(w) != window && HIWORD(l) == WM_MOUSEMOVE) on_pointer_over_control(window);
        return by_default;
    case WM_LBUTTONDOWN:
        on_left_button_down(window, point_of(l));
        show_program_cursor();
        return by_default;
    case WM_LBUTTONUP:
        on_left_click(window, point_of(l), LeftClick::release);
        show_program_cursor();
        return by_default;
    case WM_LBUTTONDBLCLK: on_left_click(window, point_of(l), LeftClick::double_click); return by_default;
    case WM_RBUTTONUP: on_right_click(window, point_of(l), RightClick::release); return by_default;
    case WM_RBUTTONDBLCLK: on_right_click(window, point_of(l), RightClick::double_click); return by_default;
    case WM_PARENTNOTIFY:
        // The low word is the message that the child received, and the point is already in this
        // window's client coordinates. Only a right press is of interest.
        return done_if(LOWORD(w) == WM_RBUTTONDOWN &&
                       on_right_click(window, point_of(l), RightClick::press_in_control));
    case WM_MOUSEWHEEL: handle_mouse_wheel(GET_WHEEL_DELTA_WPARAM(w)); return done;
    default: return by_default;
    }
}

Answer on_user_request(HWND window, UserRequest request, LPARAM l) {
    switch (request) {
    case UserRequest::show_caret:
        // The request was posted, so the caret's state may have changed since; an outdated request
        // does nothing.
        if (caret.state != CaretState::to_show_again) return by_default;
        on_set_focus(window);
        return done;
    case UserRequest::time_out:
        events.pending_key = key::timeout;
        events.event_detail = LOWORD(l);
        return done;
    case UserRequest::control_event:
    // Both numbers travel in one lParam: MAKELPARAM(1005, 3) means event 3 of control 1005.
    case UserRequest::control_event_2: on_control_event(window, LOWORD(l), HIWORD(l)); return done;
    case UserRequest::command: on_posted_command(window, LOWORD(l)); return done;
    case UserRequest::key: events.pending_key = LOWORD(l); return done;
    default: return by_default;
    }
}

// From controls, menus, timers, dialogs and the library itself.
Answer on_notification(HWND window, UINT message, WPARAM w, LPARAM l) {
    const auto control = reinterpret_cast<HWND>(l);
    switch (message) {
    case WM_COMMAND: on_command(window, LOWORD(w), HIWORD(w), control); return done;
    case WM_NOTIFY: on_tab_notify(*reinterpret_cast<const NMHDR*>(l)); return by_default;
    case WM_HSCROLL: handle_scroll_message(window, w, control, ScrollBar::horizontal); return done;
    case WM_VSCROLL: handle_scroll_message(window, w, control, ScrollBar::vertical); return done;
    case WM_TIMER:
        // A status tick is still offered to on_timeout_timer, which alone decides whether the
        // message counts as handled.
        if (w == status_timer_id && window == status_timer_window()) update_status_indicators();
        return done_if(on_timeout_timer(window, w));
    case WM_USER: return on_user_request(window, static_cast<UserRequest>(w), l);
    case hosted_control_message: forward_control_notification(window, l); return done;
    case notify_icon_message: on_notify_icon_message(window, l); return done;
    default:
        // The number is known only at run time, so it cannot be a case label. While it is still 0
        // it would equal WM_NULL, which the first test keeps out.
        if (message == WM_NULL || message != window_layer.find_replace_message) return by_default;
        on_find_dialog_message(l);
        return done;
    }
}

// A window of an ended session may still have the focus, but its keys are not meant for the present one.
bool is_stray_input(HWND window, UINT message) {
    // The wheel is named separately because its number lies outside the range of key messages.
    // Other messages, such as WM_PAINT and WM_DESTROY, still reach their handlers when the window
    // has no entry.
    const bool typed = (message >= WM_KEYFIRST && message <= WM_KEYLAST) || message == WM_MOUSEWHEEL;
    return typed && !window_of(window);
}

} // namespace

LRESULT panel_window_proc(HWND window, UINT message, WPARAM w, LPARAM l) {
    if (!is_stray_input(window, message)) {
        // A message that is listed in two groups reaches the second only if the first returns
        // by_default, so the order matters when a case is added.
        for (const auto on_message :
             {on_window_message, on_paint_message, on_key_message, on_mouse_message, on_notification})
            if (const Answer answer = on_message(window, message, w, l)) return *answer;
    }
    return DefWindowProcA(window, message, w, l);
}

} // namespace wyn
