/*
 * Matches a key against the fields of the current panel and says what it found. A button answers
 * by putting its own key into the caller's code and its id into events.key_item_id; a field
 * answers as a mouse click on it, in some cases with a second key left pending in events. No
 * search is made while the capture is held.
 */
#include "core/converse/mnemonics.h"

#include "core/configuration/options.h"
#include "core/events/event_state.h"
#include "core/text/text.h"
#include "fields/keys/key_translation.h"
#include "fields/records/field_kinds.h"
#include "fields/records/field_text.h"
#include "fields/records/output_state.h"
#include "wyn/key_codes.h"
#include "wyn/records/panel_def.h"

#include <algorithm>

namespace wyn {
namespace {

bool is_push_button(const Field& field) { return field[field_def::ctrl_type] == ControlKind::push_button; }

bool has_escape_button() {
    return std::ranges::any_of(current.panel.fields(), [](const Field& field) {
        return is_push_button(field) && field[field_def::help_key] == key::escape;
    });
}

void click_on(const Field& field, int& code) {
    events.clicked_field_id = static_cast<int16_t>(field.id());
    code = key::mouse;
}

// A button without a key leaves the code as it was. A greyed one is still reported, so that the
// caller can drop the key.
Mnemonic choose_button(const Field& button, int& code) {
    if (button[field_def::help_key] != key::none) code = button[field_def::help_key];
    events.key_item_id = static_cast<int16_t>(button.id());
    return output_mode_of(button) == Protection::greyed ? Mnemonic::greyed_button : Mnemonic::button;
}

Mnemonic choose_field(const Field& field, int& code) {
    if (control_key_flags(code) != 0 || !takes_cursor(field)) return Mnemonic::none;
    click_on(field, code);
    if (is_choice_button(field)) events.pending_key = key::select;
    return Mnemonic::field;
}

// Whether the upper-case letter stands behind a "~" of the field's initial text, in either case.
bool marks_letter(const Field& field, char letter) {
    // field_initial_text takes no argument and works on the current field, so that is switched for
    // the call. With "~Name" the pair '~', 'N' matches letter N.
    const Restore selection{current.field, field};
    const std::string text = field_initial_text();
    const auto is_mark = [&](char first, char second) { return first == '~' && to_upper_ascii(second) == letter; };
    return std::ranges::adjacent_find(text, is_mark) != text.end();
}

} // namespace

std::optional<int> mnemonic_character(int code) {
    if (code >= 'a' && code <= 'z') return code - 'a' + 'A';
    if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9')) return code;
    return std::nullopt;
}

Mnemonic apply_mnemonic_key(int& code) {
    if (events.capture_held()) return Mnemonic::none;
    // Escape is only looked up; the code stays the same.
    if (code == key::escape) return has_escape_button() ? Mnemonic::button : Mnemonic::none;

    const char letter = code > 0 && code < key::alt_q ? static_cast<char>(code) : alt_key_letter(code);
    if (letter == 0) return Mnemonic::none;
    for (const Field& field : current.panel.fields()) {
        if (field[field_def::mnemonic] != letter) continue;
        if (is_keyed_button(field)) return choose_button(field, code);
        // The first field with this letter settles the search, even when choose_field refuses it.
        if (current.panel[panel_def::static_text_mnemonics]) return choose_field(field, code);
    }
    return Mnemonic::none;
}

void mnemonic_key_to_field(int& code) {
    if (events.capture_held()) return;
    const char letter = to_upper_ascii(static_cast<char>(code));
    for (const Field& field : current.panel.fields()) {
        if (!is_custom_field(field) || !takes_cursor(field)) continue;
        const bool marked = marks_letter(field, letter);
        if (!marked && field[field_def::mnemonic] != letter) continue;
        click_on(field, code);
        events.pending_key = key::enter;
        // A match by the mnemonic alone ends the search. After a marked one it goes on, and a
        // later match replaces the click; letter was taken before the loop because click_on
        // overwrites code.
        if (!marked) return;
    }
}

bool is_key_of_greyed_button(int code) {
    if (events.capture_held() || code <= 0) return false;
    const bool icons_count = !main_options().greyed_icon_switch;
    // The first button with the key decides, so a greyed one behind an active one is not seen.
    for (const Field& field : current.panel.fields())
        if (field[field_def::help_key] == code && (icons_count ? is_keyed_button(field) : is_push_button(field)))
            return output_mode_of(field) == Protection::greyed;
    return false;
}

} // namespace wyn
