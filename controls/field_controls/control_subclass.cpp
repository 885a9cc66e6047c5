#include "controls/field_controls/control_subclass.h"

#include "controls/colours/control_colours.h"
#include "controls/field_controls/field_control.h"
#include "controls/text/wide_text.h"
#include "fields/records/field_kinds.h"
#include "windows/field_windows/hints.h"
#include "windows/mouse/capture.h"

#include <commctrl.h>

namespace wyn {
namespace {

LRESULT CALLBACK run_filter(HWND control, UINT message, WPARAM w, LPARAM l, UINT_PTR filter, DWORD_PTR) noexcept {
    if (message == WM_NCDESTROY) RemoveWindowSubclass(control, run_filter, filter);
    try {
        if (const auto result = reinterpret_cast<MessageFilter>(filter)(control, message, w, l)) return *result;
    } catch (...) {
        // An exception must not unwind through Windows; the control still gets its message.
    }
    return DefSubclassProc(control, message, w, l);
}

// Only some themed controls ask for WM_MOUSELEAVE themselves.
void track_leaving(HWND control) {
    TRACKMOUSEEVENT leaving{sizeof leaving, TME_LEAVE, control, 0};
    TrackMouseEvent(&leaving);
}

void start_control_hint(HWND control) {
    track_leaving(control);
    start_hint(control, HintCapture::none);
}

// A click keeps hints away until the pointer leaves the control, also when none was under way.
void suppress_control_hint(HWND control) {
    if (hint.state != HintState::idle) return cancel_hint(HintEnd::suppress);
    track_leaving(control);
    hint.state = HintState::suppressed;
}

std::optional<LRESULT> hint_subclass_handler(HWND control, UINT message, WPARAM w, LPARAM l) {
    switch (message) {
    case WM_TIMER:
        if (hint.state == HintState::waiting) show_hint(control, HintCapture::none);
        break;
    case WM_MOUSEMOVE:
        if (is_capture_window(GetParent(control))) track_mouse_drag(GetParent(control), w, l);
        else if (hint.state == HintState::idle) start_control_hint(control);
        break;
    case WM_LBUTTONDOWN: suppress_control_hint(control); break;
    case WM_MOUSELEAVE: cancel_hint(HintEnd::pointer_moved); break;
    case WM_DESTROY:
        if (hint.field_window == control) cancel_hint(HintEnd::plain);
        break;
    }
    return std::nullopt;
}

std::optional<LRESULT> swallow_ignored_clicks(HWND control, UINT message, WPARAM, LPARAM) {
    const bool click = message == WM_LBUTTONDOWN || message == WM_LBUTTONUP || message == WM_LBUTTONDBLCLK;
    if (click && control_ignores_clicks(control)) return 0;
    return std::nullopt;
}

} // namespace

void add_message_filter(HWND control, MessageFilter filter) {
    if (control) SetWindowSubclass(control, run_filter, reinterpret_cast<UINT_PTR>(filter), 0);
}

void guard_against_clicks(HWND control) { add_message_filter(control, swallow_ignored_clicks); }

void subclass_field_control() {
    if (!current.field[field_def::message_as_hint] || (is_button_field() && program_text_is_utf8())) return;
    add_message_filter(field_control_handle(), hint_subclass_handler);
}

} // namespace wyn
