/*
 * Answers what a key means on the current panel by comparing its code with words stored in the
 * panel record. Single words each name the key for one cursor action, while two lists of varying
 * length hold the control keys and the synonym pairs. Nothing is cached here, so an answer holds
 * only as long as the same panel stays current. The functions just read the record, except
 * default_button_key, which also moves the field selection.
 */
#include "core/converse/control_keys.h"

#include "core/converse/mnemonics.h"
#include "core/panels/current.h"
#include "fields/records/field_selection.h"
#include "wyn/key_codes.h"
#include "wyn/records/field_def.h"
#include "wyn/records/panel_def.h"
#include "wyn/records/window_def.h"

#include <algorithm>
#include <array>

namespace wyn {
namespace {

// `code` is the place of a word in the panel record, not a key code; the key itself is read from
// the current panel at each lookup.
struct CursorKey {
    VarWord code;
    KeyAction action;
};

// The scroll flag is what the converse step tests to move the window before it moves the cursor.
constexpr KeyAction scroll(Action action) { return key_action::leave(action).with(key_flag::scroll); }

// Searched from the top, so if a panel gives the same key to two words, the earlier row decides.
constexpr std::array<CursorKey, 20> cursor_keys{{
    {panel_def::left_key, key_action::in_field(Action::left)},
    {panel_def::right_key, key_action::in_field(Action::right)},
    {panel_def::up_key, key_action::leave(Action::up)},
    {panel_def::down_key, key_action::leave(Action::down)},
    {panel_def::tab_key, key_action::leave(Action::tab)},
    {panel_def::backtab_key, key_action::leave(Action::back_tab)},
    {panel_def::tb_erase_key, key_action::leave(Action::tab)},
    {panel_def::bt_erase_key, key_action::leave(Action::back_tab)},
    {panel_def::delete_key, key_action::in_field(Action::delete_char)},
    {panel_def::backspac_key, key_action::in_field(Action::backspace)},
    {panel_def::erase_key, key_action::in_field(Action::erase)},
    {panel_def::insert_key, key_action::in_field(Action::insert)},
    {panel_def::home_key, key_action::in_field(Action::home)},
    {panel_def::end_key, key_action::in_field(Action::end)},
    {panel_def::scrl_up_key, scroll(Action::scroll_up)},
    {panel_def::scrl_dn_key, scroll(Action::scroll_down)},
    {panel_def::scrl_lt_key, scroll(Action::scroll_left)},
    {panel_def::scrl_rt_key, scroll(Action::scroll_right)},
    {panel_def::home_pan_key, key_action::leave(Action::first_field)},
    {panel_def::end_pan_key, key_action::leave(Action::last_field)},
}};

size_t word_count(VarItem list) { return current.panel[list].size() / sizeof(KeyCode); }

// The index counts entries and is turned into a byte offset here.
int word_at(VarItem list, size_t index) { return load<KeyCode>(current.panel.bytes(list), index * sizeof(KeyCode)); }

// Panels older than the option say so by a first control key of 513 and a short name.
bool every_key_is_control_key() {
    constexpr int all_keys = 513;
    // Used as an index: a blank there is the fifth letter, so the name has at most four.
    constexpr size_t short_name_letters = 4;
    return current.panel[panel_def::all_keys_control_keys] ||
           (word_at(panel_def::ctrl_keys, 0) == all_keys &&
            current.panel[panel_def::name].letters[short_name_letters] == ' ');
}

// A panel that hands every key to the program does so with validation, whatever its list says.
KeyFlags listed_key_flags(int code) {
    if (every_key_is_control_key()) return key_flag::to_program;
    for (size_t index = 0; index < word_count(panel_def::ctrl_keys); ++index) {
        // The sign carries the validation choice: an entry of 300 returns key 300 to the program
        // with validation, -300 without. The first match decides if both are listed.
        const int entry = word_at(panel_def::ctrl_keys, index);
        if (entry == code) return key_flag::to_program;
        if (entry < 0 && -entry == code) return key_flag::to_program | key_flag::no_validation;
    }
    return 0;
}

} // namespace

// Answers 0 for a key that is no control key. With GreyedButtons::consider, a listed key also
// counts as none while its button is greyed; the buttons are searched only when the key is listed
// and the window has disabled buttons.
KeyFlags control_key_flags(int code, GreyedButtons buttons) {
    const KeyFlags flags = listed_key_flags(code);
    const bool look = buttons == GreyedButtons::consider && current.window[window_def::has_disabled_buttons];
    return flags != 0 && look && is_key_of_greyed_button(code) ? 0 : flags;
}

// Judges by the first entry alone. The converse step uses this to decide whether a standard wait
// takes input.
bool panel_lacks_control_keys() { return word_at(panel_def::ctrl_keys, 0) == key::none; }

// A word left 0 names no key, so a key made to stand for none matches nothing.
std::optional<KeyAction> cursor_key_action(int code) {
    // Tested before the table, so this code acts as End whatever key the panel names for it.
    if (code == key::acts_as_end) return key_action::in_field(Action::end);
    for (const CursorKey& cursor_key : cursor_keys)
        if (code != key::none && current.panel[cursor_key.code] == code) return cursor_key.action;
    return std::nullopt;
}

std::optional<int> synonym_of(int code) {
    // A printable key cannot be made to stand for a control character or an event.
    const bool printable = code > key::spacebar && code < 255;
    // Each pair is the replacement, then the key it replaces: with 300, 301 in the list, key 301
    // answers 300. An odd last word has no partner and is left out. A pair refused for a printable
    // key does not end the search.
    for (size_t pair = 0; pair + 1 < word_count(panel_def::syns); pair += 2) {
        const int replacement = word_at(panel_def::syns, pair);
        if (word_at(panel_def::syns, pair + 1) == code && (!printable || replacement > key::ctrl_z)) return replacement;
    }
    return std::nullopt;
}

std::optional<int> default_button_key() {
    // The selection is not put back, so a button that is refused further down stays the current
    // field as well.
    if (!select_field(current.panel[panel_def::def_pb])) return std::nullopt;
    const Field& button = current.field;
    const bool is_default =
        button[field_def::default_button] || (button[field_def::ctrl_type] == ControlKind::push_button &&
                                              button[field_def::type] == FieldType::default_button);
    if (!is_default || button[field_def::help_key] == key::none) return std::nullopt;
    return button[field_def::help_key];
}

} // namespace wyn
