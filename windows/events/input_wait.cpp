/*
 * Runs the message loop until an event has been left in events, and turns that event into a key
 * code. wait_for_event takes the wait mode from the converse record, sets the time-out timer,
 * loops, and then stops the timer or lets it run on into the next wait. Inside the loop a lost
 * activation is taken back, and messages are dispatched by blocking or by polling. The caret is
 * visible just for the length of a wait.
 */
#include "windows/events/input_wait.h"

#include "core/converse_record/converse_record.h"
#include "core/panels/current.h"
#include "core/trace/trace.h"
#include "core/window_table/window_table.h"
#include "fields/records/field_kinds.h"
#include "fields/records/field_queries.h"
#include "windows/classes/window_classes.h"
#include "windows/context/handles.h"
#include "windows/desktop/playback.h"
#include "windows/events/focus.h"
#include "windows/events/message_loop.h"
#include "windows/events/wait_mode.h"
#include "windows/field_windows/hints.h"
#include "windows/keyboard/keyboard.h"
#include "windows/panel_window/panel_window.h"
#include "wyn/key_codes.h"
#include "wyn/records/window_def.h"

namespace wyn {
namespace {

constexpr UINT_PTR timeout_timer_id = 1;

struct TimeoutTimer {
    HWND window = nullptr;
    unsigned period = 0;

    void stop() {
        if (window != nullptr) KillTimer(window, timeout_timer_id);
        *this = {};
    }
    // A timer that already runs with this period goes on counting.
    void run(unsigned new_period) {
        // With 5000 running, run(5000) falls through to the window test and changes nothing;
        // run(3000) stops first, which clears window, and starts anew; run(0) only stops.
        if (new_period != period) stop();
        if (new_period == 0 || window != nullptr || window_handle() == nullptr) return;
        *this = {window_handle(), new_period};
        SetTimer(window, timeout_timer_id, period, nullptr);
    }
};
TimeoutTimer timer;

void report_timeout() {
    events.pending_key = key::timeout;
    events.event_detail = 1;
}

bool current_field_has_control() {
    const Field field = current.field;
    if (current.window[window_def::no_tabs_sw] != 0 || !field.has_state(field_state::shown)) return false;
    // An image has a control of its own only when it is hosted or windowed.
    if (field[field_def::ctrl_type] == ControlKind::image)
        return is_hosted_control(field) || field[field_def::curs_skip] == Usage::windowed;
    return field[field_def::ctrl_type] != ControlKind::custom;
}

// Not while a button of another window is held down: without the focus it would never report its click.
bool must_take_activation_back() {
    return focus.pending_activation != nullptr && (GetCapture() == nullptr || events.capture_held());
}

// Activation or the focus went somewhere that input may not follow.
void take_activation_back(WaitMode mode) {
    if (!is_current_window(focus.pending_activation)) {
        // With a switch pending, activating pumps no messages and keeps the current field.
        events.switch_window_id = current.window[window_def::window_id];
        activate_window();
        events.switch_window_id = 0;
    }
    // The mode passed in still has its one-shot letter, although the record was already rewritten
    // when the wait began.
    if (!leaves_focus(mode)) {
        if (current_field_has_control()) focus_current_control();
        else focus_panel_window();
    }
    focus.pending_activation = nullptr;
}

// Also wakes for a message that is sent rather than posted, which may leave an event just as well.
void block_once(const FocusSnapshot& snapshot) {
    // PeekMessageA delivers sent messages even when it finds nothing posted, so events are tested
    // after it; otherwise WaitMessage could sleep on an event that is already there.
    if (dispatch_one_message(snapshot) == Dispatch::queue_empty && !events.any_input() && !must_take_activation_back())
        WaitMessage();
}

void poll_once(const FocusSnapshot& snapshot, unsigned& idle_passes) {
    if (dispatch_one_message(snapshot) != Dispatch::queue_empty || events.any_input()) {
        idle_passes = 0;
        return;
    }
    // A button held down outside the library's own capture and hints restarts the idle count, so a
    // drag is not cut short by a time-out.
    const bool user_is_dragging = !events.capture_held() && hint.state == HintState::idle && GetCapture() != nullptr;
    if (user_is_dragging) idle_passes = 0;
    else if (idle_passes++ > window_layer.idle_poll_limit || events.capture_held()) report_timeout();
}

void run_until_input(WaitMode mode) {
    const FocusSnapshot snapshot = build_focus_snapshot();
    take_queued_key();
    play_back_before_wait();

    unsigned idle_passes = 0;
    while (!events.any_input()) {
        if (must_take_activation_back()) take_activation_back(mode);
        // Waits for an empty queue, so that the caret comes back after the pending paints.
        if (caret.state == CaretState::to_show_again && snapshot.window != nullptr && !peek_message_waiting())
            post_user_request(snapshot.window, UserRequest::show_caret);
        if (lasting_form(mode) == WaitMode::poll) poll_once(snapshot, idle_passes);
        else block_once(snapshot);
        take_queued_key();
    }
}

// The switch and the click stay, for the converse to read.
int take_answer() {
    // A switch outranks a click, and a click outranks any key but key::more. If Enter is pending
    // when field 5 is clicked, the answer is key::mouse and Enter stays in pending_key.
    if (events.switch_window_id != 0) return key::switch_window;
    if (events.pending_key == key::more || events.clicked_field_id == 0) return std::exchange(events.pending_key, 0);
    return std::exchange(events.scroll_click_pending, false) ? key::scroll_click : key::mouse;
}

void trace_answer(int key) {
    constexpr int last_character = 255;
    // In a secure field the trace gets '*' for a character, while keys outside that range are
    // traced as they are.
    const bool secure = is_secure_field();
    const bool printable = key >= key::spacebar && key <= last_character;
    std::optional<Name> switched_to;
    if (key == key::switch_window) switched_to = find_window(events.switch_window_id)[window_def::panel_name];
    trace_key(secure && printable ? '*' : key, current.window[window_def::panel_name], switched_to);
}

} // namespace

int wait_for_event() {
    if (caret.state == CaretState::hidden) {
        ShowCaret(nullptr);
        caret.state = CaretState::shown;
    }
    const WaitMode mode = converse_record[converse_data::wait_sw];
    // Uses up the one-shot letter: later focus calls read the lasting form from the record, while
    // this wait goes on with the local copy.
    if (leaves_focus(mode)) converse_record.set(converse_data::wait_sw, lasting_form(mode));
    // A poll counts idle passes and sets no timer. In the other modes 5 seconds give 5000, 50
    // hundredths give 500, and a period of 0 stops a timer left running.
    if (lasting_form(mode) != WaitMode::poll)
        timer.run(timeout_period_of(mode, converse_record[converse_data::timeout]));

    run_until_input(mode);
    const int key = take_answer();

    // A timer kept here lets the next wait with the same period continue the count; seconds_afresh
    // is stopped and so starts over.
    if (!timer_outlives_wait(mode)) timer.stop();
    trace_answer(key);
    record_after_wait(key);
    if (caret.state == CaretState::shown) {
        HideCaret(nullptr);
        caret.state = CaretState::hidden;
    }
    return key;
}

bool on_timeout_timer(HWND window, UINT_PTR id) {
    // KillTimer does not remove a WM_TIMER already in the queue. After a stop timer.window is
    // null, so such a leftover is refused.
    if (id != timeout_timer_id || window != timer.window) return false;
    report_timeout();
    return true;
}

void forget_timeout_of(HWND window) {
    if (window == timer.window) timer.stop();
}

void reset_input_wait() { timer.stop(); }

} // namespace wyn
