/*
 * Keeps the active window, the captions that look active and the window to switch to in step.
 * `activate_window` goes from the current window to Windows, while `on_window_activate` and
 * `on_mouse_activate` answer messages coming the other way and may ask for a switch through
 * `events.switch_window_id`. `captions.caption_chain_start` remembers where the highlighted chain
 * begins, so that the look can be taken back later.
 */
#include "windows/panel_window/activation.h"

#include "core/events/event_state.h"
#include "core/panels/current.h"
#include "windows/context/window_scope.h"
#include "windows/creation/tab_pages.h"
#include "windows/desktop/screen_effects.h"
#include "windows/events/focus.h"
#include "wyn/records/window_def.h"

namespace wyn {
namespace {

// Answers the first window of the chain that has a caption.
HWND set_caption_look(HWND window, bool active) {
    HWND first = nullptr;
    while (window != nullptr) {
        const DWORD style = window_style(window);
        // `WS_CAPTION` consists of two bits, one of them `WS_BORDER`, so a test for nonzero would
        // also accept a window that has only a border.
        if ((style & WS_CAPTION) == WS_CAPTION) {
            SendMessageA(window, WM_NCACTIVATE, active, 0);
            if (first == nullptr) first = window;
        }
        // For a window without `WS_CHILD`, `GetParent` can answer the owner, which is not part of
        // the chain.
        window = (style & WS_CHILD) != 0 ? GetParent(window) : nullptr;
    }
    return first;
}

// The old chain has to lose its look before a new start is stored, since its start is the only
// record of it.
void reset_caption_chain_unless_at(HWND window) {
    if (captions.caption_chain_start != window) activate_caption_chain(nullptr);
}

} // namespace

void activate_caption_chain(HWND window) {
    // The start is cleared before the messages go out, so a nested call finds nothing left to
    // undo.
    if (window == nullptr) set_caption_look(std::exchange(captions.caption_chain_start, nullptr), false);
    else if (window != captions.foreign_owned_window) captions.caption_chain_start = set_caption_look(window, true);
}

void activate_window() {
    const Window window = current.window;
    const HWND handle = window_handle(window);
    if (handle == nullptr) return;

    reset_caption_chain_unless_at(handle);
    SetActiveWindow(handle);
    if (window[window_def::ownr_id] != 0) {
        if (is_tab_page(window)) {
            select_current_tab();
            ShowWindow(handle, SW_SHOWNORMAL);
        }
        BringWindowToTop(handle);
        activate_caption_chain(handle);
    }
    // A switch already asked for keeps the cursor's field and leaves the waiting messages alone.
    if (events.switch_window_id != 0) return;
    current.field = {};
    pump_pending_messages();
}

void bring_to_foreground() {
    const HWND handle = window_handle();
    if (handle == nullptr) return;
    SetForegroundWindow(handle);
    BringWindowToTop(handle);
}

void bring_to_foreground_attached() {
    bring_to_foreground();
    const HWND foreground = GetForegroundWindow();
    if (foreground == nullptr || is_current_window(foreground)) return;

    const DWORD other_thread = GetWindowThreadProcessId(foreground, nullptr);
    // Windows may refuse the foreground to a program that does not have it. Sharing the input
    // queue of the foreground thread lets the second attempt through; the queues are parted again
    // only if joining them worked.
    const bool attached = AttachThreadInput(GetCurrentThreadId(), other_thread, TRUE);
    bring_to_foreground();
    if (attached) AttachThreadInput(GetCurrentThreadId(), other_thread, FALSE);
}

void activate_window_record() {
    if (const Window window = window_of(focus.pending_activation))
        events.switch_window_id = window[window_def::window_id];
}

void on_window_activate(HWND window, bool active) {
    if (!active) return activate_caption_chain(nullptr);
    if (!InputScope{window}.switched()) return;

    // Windows activates only top-level windows, also when the click was meant for a child.
    if (IsChild(window, window_handle())) {
        // The current window lies inside the activated one, so it stays current and no switch is
        // asked for.
        focus.pending_activation = nullptr;
        if (captions.caption_chain_start == nullptr) activate_caption_chain(window_handle());
    } else if (events.switch_window_id == 0) {
        activate_window_record();
    }
}

MouseActivation on_mouse_activate(HWND window, int hit_test) {
    const InputScope input{window};
    if (!input) {
        beep();
        return MouseActivation::refuse;
    }
    if (current.window[window_def::ownr_id] == 0) return MouseActivation::by_default;

    if (input.switched()) {
        reset_caption_chain_unless_at(window);
        activate_caption_chain(window);
        // Only a press on the caption asks for the switch here, and it does not replace one that
        // is already waiting.
        if (hit_test == HTCAPTION && events.switch_window_id == 0) activate_window_record();
    }
    return MouseActivation::activate;
}

} // namespace wyn
