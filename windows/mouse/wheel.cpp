/*
 * Scrolls by whole wheel notches: `wheel` gathers the deltas, `scroll_bar_at_cursor` picks the bar
 * from the current field, and the scroll handler gets one line message for each step.
 */
#include "windows/mouse/wheel.h"

#include "controls/field_controls/field_control.h"
#include "controls/scrolling/scroll_messages.h"
#include "core/repeats/repeat_groups.h"
#include "windows/context/handles.h"
#include "windows/mouse/hit_tests.h"
#include "windows/mouse/wheel_steps.h"
#include "wyn/records/field_def.h"
#include "wyn/records/repeat_def.h"
#include "wyn/records/window_def.h"

#include <cstdlib>

namespace wyn {
namespace {

WheelSteps wheel;

// The field's own group comes first, then the first group of its panel that covers the field's row
// and column; empty if neither exists.
Repeat repeat_around(const Field& field) {
    if (Repeat own = repeat_of(field)) return own;
    for (const Repeat& repeat : field.panel().repeats())
        if (repeat_covers(repeat, field[field_def::row], field[field_def::col])) return repeat;
    return {};
}

// Null for the window's own bar.
HWND scroll_bar_at_cursor() {
    const Field field = current.field;
    if (!field || current.window[window_def::no_tabs_sw] != 0) return nullptr;
    if (field[field_def::ctrl_type] == ControlKind::vertical_scroll_bar) return field_control_handle(field);
    return field_control_handle(field.panel().field(repeat_around(field)[repeat_def::vert_bar_id]));
}

} // namespace

void handle_mouse_wheel(int delta) {
    const int steps = wheel.add(delta);
    if (steps == 0) return;
    const HWND window = window_handle();
    const HWND bar = scroll_bar_at_cursor();
    // A delta of 240 with no remainder gives two `SB_LINEUP` messages. The single `SB_ENDSCROLL`
    // after the loop closes the series, as at the end of a scroll bar drag.
    for (int step = 0; step < std::abs(steps); ++step)
        handle_scroll_message(window, steps > 0 ? SB_LINEUP : SB_LINEDOWN, bar, ScrollBar::vertical);
    handle_scroll_message(window, SB_ENDSCROLL, bar, ScrollBar::vertical);
}

} // namespace wyn
