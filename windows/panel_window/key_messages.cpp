/*
 * Each handler refines one shared value, events.pending_key: a translation is given the key that
 * is pending and returns its replacement. Plain keys and characters then go through
 * queue_pending_key, while Alt keys and help requests are only left pending. Two flags tie
 * together messages that stem from one key press: menu_key_taken links an Alt key to the
 * SC_KEYMENU command after it, and focus.help_key_seen links a help key to its WM_HELP.
 */
#include "windows/panel_window/key_messages.h"

#include "controls/field_controls/combo_control.h"
#include "controls/field_controls/field_control.h"
#include "core/configuration/options.h"
#include "core/menus/menu.h"
#include "core/text/text.h"
#include "windows/context/window_scope.h"
#include "windows/events/focus.h"
#include "windows/field_windows/hints.h"
#include "windows/input_hooks.h"
#include "windows/keyboard/keyboard.h"
#include "windows/mouse/capture.h"
#include "wyn/key_codes.h"
#include "wyn/records/field_def.h"
#include "wyn/records/panel_def.h"
#include "wyn/records/window_def.h"

#include <optional>

namespace wyn {
namespace {

// An Alt key was a menu option's accelerator, so it must not open the menu bar as well.
bool menu_key_taken = false;

// An owned window's Alt keys are its parent's menu keys; any other window asks the current one.
bool is_menu_accelerator(HWND window, int key) {
    // The scope must last until the return, because current.window and the option search then mean
    // the parent.
    std::optional<WindowScope> parents;
    if (const HWND parent = GetParent(window)) parents.emplace(parent);
    return current.window[window_def::menu_rows] != 0 && find_menu_option_by_key(key) != 0;
}

bool on_system_key(HWND window, UINT message, int virtual_key) {
    // Only one of press and release is translated, so one Alt key gives one pending key.
    const UINT translated_on = has_ibm_flag(ibm_flag::compatibility_mode) ? WM_SYSKEYDOWN : WM_SYSKEYUP;
    if (message == translated_on) {
        if (map_f10_key(virtual_key)) return true;
        events.pending_key = translate_alt_key(virtual_key, events.pending_key);
        if (message == WM_SYSKEYDOWN && is_alt_letter_key(events.pending_key) &&
            is_menu_accelerator(window, events.pending_key))
            menu_key_taken = true;
    }
    // The release ends the key press. A flag still set here would swallow the next, unrelated
    // SC_KEYMENU.
    if (message == WM_SYSKEYUP) menu_key_taken = false;
    return false;
}

bool on_system_command(HWND window, WPARAM w, LPARAM l) {
    constexpr WPARAM command_bits = 0xFFF0;
    // Windows uses the low four bits itself, so they are masked off before comparing: 0xF102
    // becomes 0xF100, which is SC_KEYMENU.
    switch (w & command_bits) {
    case SC_KEYMENU: {
        if (std::exchange(menu_key_taken, false)) return true;
        const HWND parent = GetParent(window);
        if (parent != nullptr) SendMessageA(parent, WM_SYSCOMMAND, w, l);
        return parent != nullptr;
    }
    case SC_RESTORE: return (window_of(window)[window_def::system_menu] & system_menu_bit::no_restore) != 0;
    default: return false;
    }
}

} // namespace

void on_key_down(WPARAM virtual_key, LPARAM flags) {
    const int key = translate_virtual_key(virtual_key, flags);
    // Marks the WM_HELP that Windows sends for the same key, so that handle_help_request drops it
    // instead of making a second event.
    if (key == key::f1 || key == key::shift_f1 || key == key::ctrl_f1) focus.help_key_seen = true;
    events.pending_key = key;
    queue_pending_key();
}

void on_character(WPARAM character, LPARAM flags) {
    events.pending_key = translate_char_key(static_cast<uint8_t>(character), flags, events.pending_key);
    if (events.pending_key == key::enter) close_combo_dropdown();
    queue_pending_key();
}

bool on_system_message(HWND window, UINT message, WPARAM w, LPARAM l) {
    close_combo_dropdown();
    if (events.capture_state == CaptureState::dragging) suspend_mouse_capture();
    else cancel_hint(HintEnd::plain);
    return message == WM_SYSCOMMAND ? on_system_command(window, w, l) : on_system_key(window, message, w);
}

bool panel_takes_menu_character(char character) {
    // Virtual key codes of letters are the capitals, so 'x' is looked up as 'X', 0x58.
    const int key = translate_alt_key(static_cast<uint8_t>(to_upper_ascii(character)), key::none);
    if (!is_alt_letter_key(key)) return false;

    // This only asks. The key itself is still to come, and must not act twice.
    const Restore keep_events{events};
    const Restore keep_selection{current};
    int target = key;
    return apply_mnemonic_key(target) != Mnemonic::none || control_key_flags(key) != 0;
}

void handle_help_request(HWND window, const HELPINFO& request) {
    // The exchange stands first so that the flag is cleared even when a later test ends the
    // request.
    if (std::exchange(focus.help_key_seen, false) || !is_current_window(window) || !current.panel) return;
    events.pending_key = current.panel[panel_def::help_key];
    if (request.iContextType != HELPINFO_WINDOW || !is_field_control_id(request.iCtrlId)) return;

    const Field field = current.panel.field(field_id_of_control(request.iCtrlId));
    if (!field) return;
    // A field's help key of 0 keeps the panel's: with 301 for the panel, a field with 0 gives 301
    // and one with 305 gives 305.
    if (field[field_def::help_key] != 0) events.pending_key = field[field_def::help_key];
    if (field != current.field) events.clicked_field_id = field.id();
}

} // namespace wyn
