// What the letters of WAIT-SW ask of the wait for input.
#pragma once

#include "wyn/records/converse_data.h"

namespace wyn {

// What a one-shot letter is rewritten to; any other stays.
constexpr WaitMode lasting_form(WaitMode mode) {
    switch (mode) {
    case WaitMode::standard_keep_focus: return WaitMode::standard;
    case WaitMode::poll_keep_focus: return WaitMode::poll;
    case WaitMode::seconds_keep_focus: return WaitMode::seconds;
    case WaitMode::seconds_afresh_keep_focus: return WaitMode::seconds_afresh;
    default: return mode;
    }
}

constexpr bool leaves_focus(WaitMode mode) { return lasting_form(mode) != mode; }

// In milliseconds; 0 for no time-out.
constexpr unsigned timeout_period_of(WaitMode mode, uint8_t timeout) {
    switch (lasting_form(mode)) {
    case WaitMode::seconds:
    case WaitMode::seconds_afresh: return timeout * 1000U;
    case WaitMode::hundredths: return timeout * 10U;
    default: return 0;
    }
}

// Whether the period goes on counting through the next wait.
constexpr bool timer_outlives_wait(WaitMode mode) {
    return lasting_form(mode) == WaitMode::seconds || mode == WaitMode::hundredths;
}

} // namespace wyn
