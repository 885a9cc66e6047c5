/*
 * Turns command messages from menus and controls into pending keys, cursor moves and window
 * switches. `on_command` filters the codes and separates menu commands from field commands by id.
 * For a field, `on_field_command` selects its window, panel and field, a handler for the control
 * type sets the pending key and answers an `Effect`, and that effect decides whether the cursor
 * enters the field, the focus goes back or nothing moves. Results are left in `events` and
 * `focus`. The handlers read the current field, so it has to be selected before they run.
 */
#include "windows/panel_window/commands.h"

#include "controls/field_controls/field_control.h"
#include "controls/hosted/hosted_controls.h"
#include "core/events/event_state.h"
#include "core/repeats/repeat_groups.h"
#include "core/window_table/container_state.h"
#include "core/window_table/window_table.h"
#include "fields/editing/edit_state.h"
#include "fields/records/field_queries.h"
#include "fields/records/output_state.h"
#include "windows/context/window_scope.h"
#include "windows/events/focus.h"
#include "windows/input_hooks.h"
#include "wyn/key_codes.h"
#include "wyn/records/field_def.h"
#include "wyn/records/panel_def.h"
#include "wyn/records/repeat_def.h"
#include "wyn/records/window_def.h"

namespace wyn {
namespace {

// What a notification does to the cursor.
enum class Effect {
    none,
    enters_field,
    takes_focus, // of a field that the cursor may not enter, so the focus has to go back
};

// A notification of the current field's control.
struct Notification {
    int code;
    HWND control;
    Protection mode;

    bool takes_input() const { return mode != Protection::display_only && mode != Protection::greyed; }
    Effect focus_arrival() const { return takes_input() ? Effect::enters_field : Effect::takes_focus; }
};

// Runs before the control's type is known, although buttons, lists and combo boxes share the same
// small numbers. Codes up to `CBN_SELENDOK` pass except `CBN_EDITUPDATE`; of the larger edit codes
// only the named ones do, so `EN_CHANGE` is dropped.
bool is_of_interest(int code) {
    switch (code) {
    case EN_UPDATE: return !notifications.edit_text_guard;
    case EN_HSCROLL: return !notifications.own_edit_scroll;
    case EN_SETFOCUS:
    case EN_KILLFOCUS: return true;
    default: return code <= CBN_SELENDOK && code != CBN_EDITUPDATE;
    }
}

// A button that takes input reports its help key, or enter if it has none. A display-only button
// with a help key reports it as the detail of an event and the cursor stays; a greyed one reports
// nothing.
Effect on_push_button(const Notification& note, bool switched) {
    const int key = current.field[field_def::help_key];
    if (note.takes_input()) {
        events.pending_key = key != key::none ? key : key::enter;
        return Effect::enters_field;
    }
    if (note.mode == Protection::display_only && key != key::none) {
        events.pending_key = key::in_event_detail;
        events.event_detail = key;
        events.key_item_id = current.field.id();
        // Asked for here because `on_field_command` stops at `Effect::none`, before its own
        // switch.
        if (switched) events.switch_window_id = current.window[window_def::window_id];
    }
    return Effect::none;
}

Effect on_choice_button(const Notification& note) {
    if (!note.takes_input()) return Effect::takes_focus;
    // The order matters: only a real click uses up the suppress mark, and it does so even when
    // another key is already pending. That earlier key is not overwritten.
    if (note.code == BN_CLICKED && !std::exchange(events.suppress_radio_click, false) &&
        events.pending_key == key::none) {
        events.pending_key = key::select;
        return Effect::enters_field;
    }
    const bool radio = current.field[field_def::ctrl_type] == ControlKind::radio_button;
    // What is left are clicks that were not turned into a selection, and other codes. A check box
    // then always gives the focus back, a radio button only while a selection is pending.
    return !radio || events.pending_key == key::select ? Effect::takes_focus : Effect::none;
}

Effect on_list_box(const Notification& note) {
    if (note.code == LBN_SETFOCUS) {
        // Minus one removes the selection. Being posted, the message is handled only after the
        // present one.
        if (!note.takes_input()) PostMessageA(note.control, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
        return note.focus_arrival();
    }
    if (note.takes_input() && note.code == LBN_SELCHANGE) events.pending_key = key::select;
    if (note.takes_input() && note.code == LBN_DBLCLK) events.pending_key = key::double_click;
    // Selecting does not move the cursor; that was asked for when the list box got the focus.
    return Effect::none;
}

// Opening the list is reported as an event if the field asks for it. Otherwise the list is closed
// again when the field takes no input or has no initial value.
void on_drop_down(const Notification& note) {
    if (note.takes_input() && current.field[field_def::return_on_drop_down]) {
        events.pending_key = key::ocx;
        events.key_item_id = combo_drop_down_event;
        events.event_detail = 0;
    } else if (!note.takes_input() || current.field[field_def::initial_val].empty()) {
        PostMessageA(note.control, CB_SHOWDROPDOWN, FALSE, 0);
    }
}

Effect on_combo_box(const Notification& note) {
    if (note.code == CBN_SETFOCUS) return note.focus_arrival();
    if (note.code == CBN_DROPDOWN) on_drop_down(note);
    if (!note.takes_input()) return Effect::none;

    // `CBN_SELCHANGE` comes with each move through the list, `CBN_SELENDOK` only once the user
    // accepts an entry.
    const int selects = current.field[field_def::delayed_combo_select] ? CBN_SELENDOK : CBN_SELCHANGE;
    if (note.code == selects) events.pending_key = key::select;
    if (note.code == CBN_EDITCHANGE) set_edit_changed_flag();
    return Effect::none;
}

// The rows of a text column scroll sideways together.
void follow_sideways_scroll(HWND control) {
    if (repeat_of(current.field)[repeat_def::hor_shift] != repeat_def::scroll_text) return;
    // The character at the control's top left corner tells how far it has scrolled; its index is
    // in the low word.
    const int first_shown = LOWORD(SendMessageA(control, EM_CHARFROMPOS, 0, MAKELPARAM(0, 0)));
    const Restore following{notifications.control_being_redisplayed, control};
    redisplay_custom_field({}, first_shown, 0);
}

Effect on_entry_control(const Notification& note) {
    switch (note.code) {
    case EN_SETFOCUS: return note.focus_arrival();
    case EN_UPDATE:
        if (note.takes_input()) process_entry_update();
        break;
    // Else the control would go on selecting text with a button that is released elsewhere.
    case EN_KILLFOCUS: SendMessageA(note.control, WM_LBUTTONUP, 0, 0); break;
    case EN_HSCROLL: follow_sideways_scroll(note.control); break;
    }
    return Effect::none;
}

// Only a click on a hosted control that takes input enters the field. In other cases the
// protection switch decides whether the focus goes back.
Effect on_image_field(const Notification& note) {
    if (is_hosted_control() && note.code == BN_CLICKED && note.takes_input()) return Effect::enters_field;
    return current.field[field_def::hosted_protection] ? Effect::takes_focus : Effect::none;
}

Effect on_field_notification(int code, bool switched) {
    const Notification note{code, field_control_handle(), field_output_mode()};
    switch (current.field[field_def::ctrl_type]) {
    case ControlKind::push_button: return on_push_button(note, switched);
    case ControlKind::radio_button:
    case ControlKind::check_box: return on_choice_button(note);
    case ControlKind::list_box: return on_list_box(note);
    case ControlKind::combo_box: return on_combo_box(note);
    case ControlKind::entry: return on_entry_control(note);
    case ControlKind::image: return on_image_field(note);
    default: return Effect::none;
    }
}

void switch_to_current_window() {
    events.switch_window_id = current.window[window_def::window_id];
    focus.pending_activation = window_handle();
    // The panels differ when the click was in a subpanel of the window.
    if (current.panel && current.panel.name() != current.window[window_def::panel_name]) remember_panel_to_restore();
}

// A move to where the cursor already is gets dropped, except in a window without tabs, where it is
// always passed on.
void move_cursor_to(const Field& field, const Field& cursor) {
    const bool without_tabs = current.window[window_def::no_tabs_sw] != 0;
    const bool already_there = field == cursor || focus.focus_control == field_control_handle(field);
    if (already_there && !without_tabs) return;

    // The help key of the field being left counts only if the cursor really leaves it and it is
    // not a push button.
    const bool cursor_has_help = field != cursor && !without_tabs && //
                                 cursor[field_def::ctrl_type] != ControlKind::push_button;
    const bool unchecked = field[field_def::ctrl_type] == ControlKind::push_button &&
                           key_skips_validation(field[field_def::help_key], //
                                                cursor_has_help ? cursor[field_def::help_key] : key::none);
    // The sign carries the validation choice: field 12 is stored as -12 when the button's key
    // skips validation.
    events.clicked_field_id = unchecked ? -field.id() : field.id();
}

// Entering the cursor's field once more gives it the focus.
void return_focus(const Field& cursor) {
    // With no other field to return to, the window itself is marked for activation.
    if (cursor && cursor != current.field) events.clicked_field_id = cursor.id();
    else focus.pending_activation = window_handle();
}

// A null control is that of a command which the library posted to itself.
void on_field_command(HWND window, int id, int code, HWND control) {
    const InputScope input{window};
    if (!input) return;
    // Taken before `WindowScope` and the field lookup change the current field; `return_focus` and
    // `move_cursor_to` need the old one.
    const Field cursor = current.field;
    const WindowScope scope{window};
    if (!scope) return;
    if (input.switched()) select_window_panel();

    const Panel first_panel = current.panel;
    const bool found = control != nullptr ? select_field_of_control(control, current_container_window() != 0)
                                          : set_current_field(field_id_of_control(id));
    // The cursor goes back to where it was.
    if (!found) {
        if (cursor) events.clicked_field_id = cursor.id();
        return;
    }

    // A subpanel without a window of its own is entered by a switch as well.
    const bool switched = input.switched() || current.panel != first_panel;
    const Field field = current.field;
    const Effect effect = on_field_notification(code, switched);
    if (effect == Effect::takes_focus) return_focus(cursor);
    if (effect != Effect::enters_field) return;

    // For the menu key the cursor stays, but a switch of windows is still asked for.
    if (events.pending_key != key::menu) {
        // After a switch the old cursor belongs to another window or panel, so the comparison with
        // it in `move_cursor_to` is left out.
        if (switched) events.clicked_field_id = field.id();
        else move_cursor_to(field, cursor);
    }
    if (switched) switch_to_current_window();
}

void on_menu_command(HWND window, int id) {
    const InputScope input{window};
    if (!input) return;
    // The key and item are set whether or not the window changes; the rest is needed only for a
    // switch.
    events.pending_key = key::menu;
    events.key_item_id = id;
    if (!input.switched()) return;
    select_window_panel();
    switch_to_current_window();
}

} // namespace

void on_command(HWND window, int id, int code, HWND control) {
    if (!is_of_interest(code)) return;
    // A menu item comes with code 0 and no control, so it is taken as a menu command even if its
    // id lies in the range of the fields.
    if (id <= control_id::plain || (code == 0 && control == nullptr)) on_menu_command(window, id);
    else if (is_field_control_id(id)) on_field_command(window, id, code, control);
}

// A posted command carries no code or control: it counts as a click, and the field is found by its
// id.
void on_posted_command(HWND window, int id) {
    if (id <= control_id::plain) on_menu_command(window, id);
    else if (is_field_control_id(id)) on_field_command(window, id, BN_CLICKED, nullptr);
}

void on_control_event(HWND window, int control_id, int event_index) {
    // The switch is asked for before the event is looked up, so it stands even if the lookup fails
    // and no key is set.
    if (const InputScope input{window}; !input) return;
    else if (input.switched()) events.switch_window_id = current.window[window_def::window_id];

    auto id = static_cast<int16_t>(control_id);
    EventName name{};
    if (!query_control_event(id, event_index, name)) return;
    events.pending_key = key::ocx;
    events.key_item_id = id;
    events.event_detail = event_index;
}

// True if the key is the panel's help or `edit_ov_key`, the help key of the field being left, or
// flagged as skipping validation. `key::none` is turned away first, so an unset key in the panel
// or field cannot match it.
bool key_skips_validation(int key, int left_field_help_key) {
    if (key == key::none) return false;
    return key == current.panel[panel_def::help_key] || key == current.panel[panel_def::edit_ov_key] ||
           key == left_field_help_key || (control_key_flags(key, GreyedButtons::ignore) & key_flag::no_validation) != 0;
}

} // namespace wyn
