#include "tests/support/idle_watch.h"

#include "tests/support/screen.h"
#include "tests/support/user.h"
#include "tests/support/watchdog.h"

#include <atomic>
#include <thread>

namespace wyn::test {
namespace {

constexpr DWORD tick_ms = 15;
constexpr int ticks_before_giving_up = 1000;

HWND tick_window = nullptr;
DWORD test_thread_id = 0;
std::atomic<bool> library_waits = false;
std::atomic<bool> tick_under_way = false;
std::atomic<int> idle_ticks = 0;

bool take_turn() {
    const bool acted = user().act();
    if (acted) idle_ticks = 0;
    return acted;
}

// Boxes, dialogs and menus wait in loops of Windows' own.
bool in_modal_loop() {
    GUITHREADINFO state{};
    state.cbSize = sizeof state;
    GetGUIThreadInfo(test_thread_id, &state);
    if ((state.flags & (GUI_INMENUMODE | GUI_INMOVESIZE)) != 0) return true;
    HWND dialog = open_dialog();
    return dialog != nullptr && GetWindowThreadProcessId(dialog, nullptr) == test_thread_id;
}

bool message_waiting() {
    MSG message;
    return PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE);
}

LRESULT CALLBACK tick_procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    if (message != WM_APP) return DefWindowProcA(window, message, w, l);
    const bool idle = in_modal_loop() && !message_waiting();
    tick_under_way = false;
    if (idle) take_turn();
    return 0;
}

// Wakes the test's thread now and then, but only while it waits: a polling wait must find no messages of ours.
void tick(HDESK desktop) {
    SetThreadDesktop(desktop);
    for (;; Sleep(tick_ms)) {
        if (tick_under_way || !(library_waits || in_modal_loop())) continue;
        if (++idle_ticks > ticks_before_giving_up)
            give_up("The library still waits for input, and the user has nothing left to do or waits in vain");
        tick_under_way = true;
        PostMessageA(tick_window, WM_APP, 0, 0);
    }
}

} // namespace

void start_idle_watch() {
    test_thread_id = GetCurrentThreadId();
    WNDCLASSA ticks{};
    ticks.lpfnWndProc = tick_procedure;
    ticks.lpszClassName = "ticks";
    RegisterClassA(&ticks);
    tick_window = CreateWindowA("ticks", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    std::thread{tick, GetThreadDesktop(test_thread_id)}.detach();
}

} // namespace wyn::test

// The test programs are linked with --wrap, so the library's calls of WaitMessage pass here on their way.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" {
extern decltype(&WaitMessage) __real___imp_WaitMessage;

// After each step the library looks again, since a step that sends a message can end the wait.
static BOOL WINAPI watched_wait_message() {
    using namespace wyn::test;
    if (message_waiting() || take_turn()) return TRUE;
    library_waits = true;
    const BOOL result = __real___imp_WaitMessage();
    library_waits = false;
    return result;
}

decltype(&WaitMessage) __wrap___imp_WaitMessage = watched_wait_message;
}
// NOLINTEND(bugprone-reserved-identifier)
