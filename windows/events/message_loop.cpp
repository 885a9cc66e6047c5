/*
 * Takes messages off the queue one at a time and passes them through the hosted controls, the Find
 * dialog and the key routing before Windows dispatches them. Windows hidden by show_again_later
 * are shown again at the start of the next dispatch, ahead of any message.
 */
#include "windows/events/message_loop.h"

#include "controls/hosted/hosted_controls.h"
#include "windows/context/handles.h"
#include "windows/dialogs/find_dialog.h"

#include <utility>
#include <vector>

namespace wyn {
namespace {

std::vector<HWND> deferred_show_windows;

void show_deferred_windows(HWND active) {
    // The list is emptied first because the pump below comes back through dispatch_one_message,
    // which would otherwise start this again without end.
    const std::vector<HWND> windows = std::exchange(deferred_show_windows, {});
    pump_pending_messages();
    Sleep(0); // other programs paint beneath them
    for (const HWND window : windows) ShowWindow(window, SW_SHOWNA);
    if (active != nullptr) SetActiveWindow(active);
}

bool taken_before_translation(MSG& message, const FocusSnapshot& snapshot) {
    const bool takes_all_keys = snapshot.hosted && snapshot.usage == Usage::gets_tab_and_enter;
    return (takes_all_keys && pretranslate_hosted_message(message)) || pass_dialog_message(message);
}

} // namespace

Dispatch dispatch_one_message(const FocusSnapshot& snapshot) {
    if (!deferred_show_windows.empty()) {
        show_deferred_windows(snapshot.window);
        // No message was taken, but this answer makes callers look at the queue again instead of
        // blocking.
        return Dispatch::dispatched;
    }
    MSG message;
    if (!PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) return Dispatch::queue_empty;
    if (message.message == WM_QUIT) return Dispatch::quit;

    if (!taken_before_translation(message, snapshot) && route_message(message, snapshot)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return Dispatch::dispatched;
}

bool peek_message_waiting() {
    MSG message;
    return PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE);
}

void pump_pending_messages() {
    const FocusSnapshot snapshot = build_focus_snapshot();
    while (dispatch_one_message(snapshot) != Dispatch::queue_empty) {
    }
}

void drain_messages() {
    pump_pending_messages();
    PostQuitMessage(0);
    // The empty snapshot has no window, so keys are not redirected to a panel; the loop ends at
    // the WM_QUIT posted above.
    while (dispatch_one_message({}) == Dispatch::dispatched) {
    }
}

void show_again_later(HWND window) {
    // A window that is already hidden is not queued, or the next dispatch would make it visible.
    if ((window_style(window) & WS_VISIBLE) == 0) return;
    ShowWindow(window, SW_HIDE);
    deferred_show_windows.push_back(window);
}

void forget_deferred_shows() { deferred_show_windows.clear(); }

} // namespace wyn
