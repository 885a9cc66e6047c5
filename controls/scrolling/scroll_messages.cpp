/*
 * Turns scroll messages into scrolling of a repeat group or a window, or into a new value of a
 * scroll-bar field. handle_scroll_message sets up the window the message is for, packs the request
 * into a Scroll and hands it to the handler for a window's bar or a field's. The handlers change
 * `current` freely, because field, repeat and font are put back at the end. What is to last goes
 * into `events`, the converse record and the group's displacement.
 */
#include "controls/scrolling/scroll_messages.h"

#include "controls/field_controls/field_control.h"
#include "core/converse_record/converse_record.h"
#include "core/events/event_state.h"
#include "core/fonts/fonts.h"
#include "core/repeats/repeat_groups.h"
#include "core/repeats/repeat_hooks.h"
#include "core/window_table/window_scrolling.h"
#include "fields/records/field_queries.h"
#include "fields/records/field_selection.h"
#include "fields/records/output_state.h"
#include "windows/context/cell_metrics.h"
#include "windows/context/window_scope.h"
#include "windows/input_hooks.h"
#include "windows/mouse/clicks.h"
#include "wyn/key_codes.h"
#include "wyn/records/converse_data.h"
#include "wyn/records/repeat_def.h"
#include "wyn/records/window_def.h"

#include <commctrl.h>

namespace wyn {
namespace {

struct Notification {
    int code;
    ScrollCode vertical;
    ScrollCode horizontal;
};

// Dragging and releasing the thumb count as the same request. A notification not listed, such as
// SB_ENDSCROLL, leaves the code at none.
constexpr Notification notifications[] = {
    {SB_LINEUP, ScrollCode::line_up, ScrollCode::column_left},
    {SB_LINEDOWN, ScrollCode::line_down, ScrollCode::column_right},
    {SB_PAGEUP, ScrollCode::page_up, ScrollCode::page_left},
    {SB_PAGEDOWN, ScrollCode::page_down, ScrollCode::page_right},
    {SB_THUMBPOSITION, ScrollCode::vertical_thumb, ScrollCode::horizontal_thumb},
    {SB_THUMBTRACK, ScrollCode::vertical_thumb, ScrollCode::horizontal_thumb},
};

struct Scroll {
    ScrollCode code = ScrollCode::none;
    int position = 0; // of the thumb
    bool vertical = false;
    Field cursor_field; // the one that was current when the message came

    int cursor_group() const { return cursor_field[field_def::repeat_id]; }
};

Scroll scroll_asked_by(WPARAM request, bool vertical) {
    // The high word is a thumb position only with the two thumb notifications.
    Scroll scroll{.position = HIWORD(request), .vertical = vertical, .cursor_field = current.field};
    for (const Notification& known : notifications)
        if (known.code == LOWORD(request)) scroll.code = vertical ? known.vertical : known.horizontal;
    return scroll;
}

bool cursor_follows_scrolling() {
    return current.window[window_def::sbar_sw] == ScrollBars::repeat || !no_cursor_scroll();
}

struct Displacement {
    int vertical;
    int horizontal;
};

Displacement displacement_of(const Repeat& repeat) {
    return {repeat[repeat_def::vert_disp], repeat[repeat_def::hor_disp]};
}

void displace(const Repeat& repeat, Displacement to) {
    repeat.set(repeat_def::vert_disp, to.vertical);
    repeat.set(repeat_def::hor_disp, to.horizontal);
}

// The converse record's next displacement belongs to the group that the cursor is in.
Displacement exchange_next_displacement(Displacement next) {
    const Displacement before{converse_record[converse_data::next_vert], converse_record[converse_data::next_hor]};
    converse_record.set(converse_data::next_vert, next.vertical);
    converse_record.set(converse_data::next_hor, next.horizontal);
    return before;
}

// Another group than the cursor's borrows the next displacement for the time of the scroll.
void scroll_current_repeat(const Scroll& scroll, bool borrows, bool window_bar) {
    if (!converse_record) return;
    const Repeat repeat = current.repeat;
    const Displacement start = displacement_of(repeat);
    Displacement lent{};
    if (borrows) {
        // The scroll works on the record's values. Say the record has 5 and this group stands at
        // 2: the record gets 2, the scroll makes it 3, then the second exchange puts back 5 and
        // gives the group 3.
        lent = exchange_next_displacement(start);
        if (window_bar || !scroll.vertical) first_input_field_of_repeat();
    }
    scroll_repeat_by_key(scroll.code, scroll.position, borrows);
    if (borrows) displace(repeat, exchange_next_displacement(lent));
    // The group stays where it was until the program has supplied the occurrences.
    if (events.pending_key == key::more) displace(repeat, start);

    // A field that the scroll itself, or a handler before it, has marked as clicked is kept.
    if (events.clicked_field_id != 0) return;
    if (scroll.vertical || borrows) {
        // Selected again, since the scroll may have left another group current and
        // first_input_field_of_repeat works on the current one.
        current.repeat = repeat;
        events.clicked_field_id = static_cast<int16_t>(first_input_field_of_repeat());
        events.scroll_click_pending = true;
    } else {
        // A horizontal scroll in the cursor's own group leaves the cursor in its field.
        events.clicked_field_id = static_cast<int16_t>(scroll.cursor_field.id());
    }
}

void keep_cursor_in_view(const Scroll& scroll) {
    // With no field to go to, the scroll is reported as a mouse key at 0, 0 instead.
    if (current.window[window_def::no_tabs_sw] != 0 || !current.field) {
        store_mouse_position(0, 0);
        events.pending_key = key::mouse;
        return;
    }
    // Cleared first, so that a value other than 0 after select_first_visible_field means that it
    // has picked a field.
    events.clicked_field_id = 0;
    if (!cursor_follows_scrolling()) return converse_record.set(converse_data::curs_sw, CursorShow::keep_scroll);
    select_first_visible_field();
    if (events.clicked_field_id != 0 && !scroll.vertical && repeat_window_scrolled())
        events.scroll_click_pending = true;
}

void on_window_bar(const Scroll& scroll, bool switched) {
    if (scroll.code == ScrollCode::none) return;
    if (scroll.vertical && repeat_window_scrolled()) {
        // Scrolls the group the cursor is in, else the panel's first, which therefore must have
        // one. Only a cursor outside all groups makes that group borrow the displacement.
        if (!select_repeat(scroll.cursor_group())) current.repeat = current.panel.repeats().front();
        return scroll_current_repeat(scroll, scroll.cursor_group() == 0, true);
    }
    window_scroll(scroll.code, scroll.position);
    // After a change of window the cursor is taken to be in the first field, if there is one.
    if (const std::vector<Field> fields = current.panel.fields(); switched && !fields.empty())
        current.field = fields.front();
    // While more data is awaited the view is not final, so the cursor is left alone.
    if (events.pending_key != key::more) keep_cursor_in_view(scroll);
}

// A bar that takes input has a value of its own; one that does not is its repeat group's.
void on_field_bar(const Scroll& scroll, int id) {
    if (!select_field(id) || !is_scroll_bar_field()) return;
    if (!is_output_only()) {
        // Comes before the test for none, so a notification that scrolls nothing still moves the
        // cursor to the bar.
        if (current.field != scroll.cursor_field) events.clicked_field_id = static_cast<int16_t>(id);
        if (scroll.code == ScrollCode::none) return;
        // The cast relies on each scroll code being the value of the matching Action.
        apply_scroll_bar_key(static_cast<Action>(scroll.code), scroll.position);
        events.pending_key = key::spacebar;
        return;
    }
    const int group = current.field[field_def::repeat_id];
    if (scroll.code == ScrollCode::none || group == 0 || !select_repeat(group)) return;
    // select_field has made the bar current. In the cursor's own group the cursor's field has to
    // be current again before the scroll.
    if (group == scroll.cursor_group()) current.field = scroll.cursor_field;
    scroll_current_repeat(scroll, group != scroll.cursor_group(), false);
}

// The partner has already changed the text.
void on_spin(HWND partner) {
    // Text that is set by another control does not raise the edit control's modify flag as typing
    // does, so it is raised here.
    SendMessageW(reinterpret_cast<HWND>(SendMessageW(partner, UDM_GETBUDDY, 0, 0)), EM_SETMODIFY, TRUE, 0);
}

} // namespace

void handle_scroll_message(HWND window, WPARAM request, HWND control, ScrollBar direction) {
    const int id = control ? GetDlgCtrlID(control) : 0;
    // Decided before the window scope is entered, so a spin leaves window and selection as they
    // are. Without a control the id is 0 and never gets here.
    if (id > control_id::spin_partner) return on_spin(control);

    const InputScope scope{window};
    if (!scope) return;
    if (scope.switched()) {
        // A bar inside the window always asks for the switch to it; the window's own bars do so
        // only if the cursor follows.
        if (control || cursor_follows_scrolling()) events.switch_window_id = current.window[window_def::window_id];
        select_window_panel();
    }
    // Saved after the panel is selected, so these belong to the scrolled window. They are
    // destroyed before `scope`, and are thus put back while that window is still in force.
    const Restore field{current.field};
    const Restore repeat{current.repeat};
    const Restore font{current_font};
    // Made after the panel is selected and before a handler runs, since it notes the current field
    // as the cursor's.
    const Scroll scroll = scroll_asked_by(request, direction == ScrollBar::vertical);
    if (control) on_field_bar(scroll, field_id_of_control(id));
    else on_window_bar(scroll, scope.switched());
}

} // namespace wyn
