// The wait for input: runs the message loop until a window procedure has left an event.
#pragma once

#include "core/events/event_state.h"

#include <windows.h>

namespace wyn {

// Waits as the converse record's WAIT-SW asks, and answers a key code.
int wait_for_event();

// Answers whether the timer is the converse's time-out, which it then reports.
bool on_timeout_timer(HWND window, UINT_PTR id);
// Stops the time-out when it runs on this window.
void forget_timeout_of(HWND window);
void reset_input_wait();

} // namespace wyn
