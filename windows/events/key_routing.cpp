/*
 * Decides whether a key, character or double click stays with the focused control or goes to the
 * panel window, which it does by rewriting the message's window handle. The decision rests on a
 * snapshot of the current field: its kind, protection, usage and whether it is hosted. Keys go
 * through panel_takes_key, which picks a rule by control kind, and characters have a shorter rule
 * of their own for text controls. Routing has to come before TranslateMessage, because the
 * character message goes to the window the key message names.
 */
#include "windows/events/key_routing.h"

#include "controls/field_controls/field_control.h"
#include "core/configuration/options.h"
#include "fields/editing/edit_state.h"
#include "fields/records/field_queries.h"
#include "windows/classes/guarded_procedure.h"
#include "windows/classes/window_classes.h"
#include "windows/context/handles.h"
#include "windows/events/focus.h"
#include "windows/input_hooks.h"
#include "windows/keyboard/keyboard.h"
#include "wyn/key_codes.h"
#include "wyn/records/window_def.h"

namespace wyn {
namespace {

// GetKeyState sets the high bit of a short for a key that is down, which makes the value negative.
bool is_down(int virtual_key) { return GetKeyState(virtual_key) < 0; }

constexpr bool is_function_key(WPARAM key) { return key >= VK_F1 && key <= VK_F24; }

constexpr bool has_text(ControlKind kind) {
    return kind == ControlKind::entry || kind == ControlKind::list_box || kind == ControlKind::combo_box;
}

constexpr bool is_multi_line(Usage usage) {
    return usage == Usage::multi_line || usage == Usage::multi_scroll || usage == Usage::horizontal_scroll;
}

bool control_keeps_enter(const FocusSnapshot& at) {
    // Enter can break a line only in a multi-line entry that is not protected; anywhere else it
    // belongs to the panel.
    return at.kind == ControlKind::entry && at.output == Protection::none && is_multi_line(at.usage);
}

bool panel_takes_end_or_home(WPARAM key) {
    // End goes to the panel in every mode but none, Home only in end_and_home.
    return key == VK_END ? end_key_mode() != EndKeyMode::none : end_key_mode() == EndKeyMode::end_and_home;
}

bool panel_takes_from_text_control(WPARAM key, const FocusSnapshot& at) {
    const bool entry = at.kind == ControlKind::entry;
    switch (key) {
    case VK_LEFT:
    // An entry keeps these to move its caret, even when protected; a protected list or combo box
    // gives them up.
    case VK_RIGHT: return !entry && at.output == Protection::protect;
    case VK_UP:
    case VK_DOWN:
    case VK_PRIOR:
    case VK_NEXT:
        // A single line has nowhere to go up or down, so the panel gets these at once. Spin
        // buttons, multi-line entries, lists and combo boxes lose them only when they are set up
        // as control keys.
        if (entry && !is_multi_line(at.usage) && at.usage != Usage::spin_button) return true;
        return control_key_flags(translate_arrow_page_key(key, is_down(VK_CONTROL))) != 0;
    case VK_RETURN: return !control_keeps_enter(at) || at.no_return_in_multi_line;
    case VK_TAB:
    case VK_ESCAPE: return true;
    // With the clipboard option on, Shift+Insert and Ctrl+Insert stay with the control as paste
    // and copy; a plain Insert still goes to the panel.
    case VK_INSERT: return !has_edit_option(edit_option::clipboard_keys) || !(is_down(VK_SHIFT) || is_down(VK_CONTROL));
    case VK_END:
    case VK_HOME: return panel_takes_end_or_home(key);
    default: return is_function_key(key);
    }
}

bool panel_takes_from_button(WPARAM key, ControlKind kind) {
    // Plus and minus, on the keypad or the main keys, stay with a check box; other buttons keep
    // only the space bar.
    const bool sets_check = key == VK_ADD || key == VK_SUBTRACT || key == VK_OEM_MINUS || key == VK_OEM_PLUS;
    return key != VK_SPACE && !(kind == ControlKind::check_box && sets_check);
}

bool panel_takes_from_scroll_bar(WPARAM key) {
    // The codes from VK_LEFT to VK_DOWN are the four arrows, which scroll the bar together with
    // the page keys.
    return !(key >= VK_LEFT && key <= VK_DOWN) && key != VK_PRIOR && key != VK_NEXT;
}

bool panel_takes_from_hosted_control(const MSG& message, Usage usage) {
    const WPARAM key = message.wParam;
    if (key == VK_RETURN) return usage != Usage::gets_enter && usage != Usage::gets_tab_and_enter;
    if (key == VK_TAB) return usage != Usage::gets_tab_and_enter;
    if (key == VK_END || key == VK_HOME) return panel_takes_end_or_home(key);
    // These keys leave the hosted control only if they translate to a key that the panel has set
    // up as a control key.
    const bool may_be_control_key = key == VK_ESCAPE || key == VK_PRIOR || key == VK_NEXT || is_function_key(key);
    return may_be_control_key && control_key_flags(translate_virtual_key(key, message.lParam)) != 0;
}

bool panel_takes_key(const MSG& message, const FocusSnapshot& at) {
    const WPARAM key = message.wParam;
    // While the tab control has the focus, the left and right arrows choose among its tabs,
    // whatever kind the current field is.
    if (focus.tab_focus == TabFocus::held && (key == VK_LEFT || key == VK_RIGHT)) return false;
    if (has_text(at.kind)) return panel_takes_from_text_control(key, at);

    switch (at.kind) {
    case ControlKind::custom: return focus.tab_focus == TabFocus::held || IsChild(at.window, message.hwnd);
    case ControlKind::push_button:
    case ControlKind::radio_button:
    case ControlKind::check_box: return panel_takes_from_button(key, at.kind);
    case ControlKind::vertical_scroll_bar:
    case ControlKind::horizontal_scroll_bar: return panel_takes_from_scroll_bar(key);
    // An image without a hosted control has no use for keys, so all of them go to the panel.
    case ControlKind::image: return !at.hosted || panel_takes_from_hosted_control(message, at.usage);
    default: return false;
    }
}

bool hosted_control_consumes(const MSG& message, const FocusSnapshot& at) {
    constexpr WPARAM offer_key = 2;
    constexpr LRESULT consumed = 2;
    // SendMessageA returns only after the control has answered, so the pointer to the caller's
    // message stays valid throughout.
    return at.hosted && at.usage == Usage::gets_all_keys &&
           SendMessageA(at.control, WM_USER, offer_key, reinterpret_cast<LPARAM>(&message)) == consumed;
}

void route_key(MSG& message, const FocusSnapshot& at) {
    const bool down = message.message == WM_KEYDOWN;
    // Set on each key press in a text control, so any key other than Backspace or Delete clears it
    // again.
    if (down && has_text(at.kind))
        edit_state.backspace_seen =
            at.kind == ControlKind::entry && (message.wParam == VK_BACK || message.wParam == VK_DELETE);
    if (!panel_takes_key(message, at)) return;
    message.hwnd = at.window;
    // Set on the press and cleared on the release, and only when the panel takes F1; otherwise the
    // WM_HELP that follows keeps its meaning.
    if (message.wParam == VK_F1) focus.help_key_seen = down;
}

bool panel_takes_character(WPARAM character, const FocusSnapshot& at) {
    switch (character) {
    case key::backspace: return false;
    case key::enter: return !control_keeps_enter(at);
    case key::ctrl_c:
    case key::ctrl_v:
    case key::ctrl_x: return !has_edit_option(edit_option::clipboard_keys);
    // Remaining control characters, such as the tab, go to the panel; printable ones stay with the
    // control.
    default: return character < key::spacebar;
    }
}

void route_character(MSG& message, const FocusSnapshot& at) {
    if (panel_takes_character(message.wParam, at)) message.hwnd = at.window;
    // The keypad's point stands for the decimal point, whichever character that is.
    if (message.wParam == '.') message.wParam = static_cast<uint8_t>(translate_char_key('.', message.lParam, 0));
}

void route_double_click(MSG& message, const FocusSnapshot& at) {
    // The position is relative to the control, so it is converted before hwnd changes: a click at
    // 5,6 in a control placed at 30,40 becomes 35,46.
    const POINT point = point_in(at.window, point_of(message.lParam), message.hwnd);
    message.lParam = MAKELPARAM(point.x, point.y);
    message.hwnd = at.window;
}

} // namespace

FocusSnapshot build_focus_snapshot() {
    // A window without tab fields counts as having no current field, whatever current.field holds.
    const Field field = current.window[window_def::no_tabs_sw] == 0 ? current.field : Field{};
    return {
        .window = window_handle(),
        .control = field_control_handle(field),
        .kind = field[field_def::ctrl_type],
        .output = field[field_def::output],
        .usage = field[field_def::curs_skip],
        .hosted = is_hosted_control(field),
        .no_return_in_multi_line = field[field_def::no_return_in_multi_line],
    };
}

bool route_message(MSG& message, const FocusSnapshot& snapshot) {
    // Without a panel window there is nowhere to redirect to, and the message goes on unchanged.
    if (snapshot.window == nullptr) return true;
    switch (message.message) {
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
        if (translate_alt_key(message.wParam, key::none) != key::none) message.hwnd = snapshot.window;
        break;
    case WM_KEYDOWN:
    case WM_KEYUP:
        // The offer comes before any redirecting; a consumed key answers false and is neither
        // translated nor dispatched.
        if (hosted_control_consumes(message, snapshot)) return false;
        route_key(message, snapshot);
        break;
    case WM_CHAR:
        if (has_text(snapshot.kind)) route_character(message, snapshot);
        break;
    case WM_LBUTTONDBLCLK:
        if (snapshot.kind == ControlKind::entry && has_edit_option(edit_option::report_double_click))
            route_double_click(message, snapshot);
        break;
    }
    return true;
}

} // namespace wyn
