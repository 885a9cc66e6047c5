#include "fields/keys/key_translation.h"

#include "wyn/key_codes.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace wyn {
namespace {

// The virtual-key codes of Windows.
namespace vk {
constexpr int tab = 0x09;
constexpr int clear = 0x0C;
constexpr int escape = 0x1B;
constexpr int page_up = 0x21;
constexpr int page_down = 0x22;
constexpr int end = 0x23;
constexpr int home = 0x24;
constexpr int left = 0x25;
constexpr int up = 0x26;
constexpr int right = 0x27;
constexpr int down = 0x28;
constexpr int insert = 0x2D;
constexpr int del = 0x2E;
constexpr int f1 = 0x70;
constexpr int f10 = 0x79;
constexpr int f11 = 0x7A;
constexpr int f12 = 0x7B;
constexpr int num_lock = 0x90;
} // namespace vk

// Of the main keyboard's keys that the keypad has too.
namespace scan_code {
constexpr uint8_t asterisk = 9;
constexpr uint8_t minus = 12;
constexpr uint8_t plus = 13;
constexpr uint8_t point = 0x34;
} // namespace scan_code

struct CursorKey {
    int virtual_key;
    KeyCode plain;
    KeyCode with_control;
    char on_keypad;
};

constexpr std::array<CursorKey, 11> cursor_keys{{
    {vk::left, key::left, key::ctrl_left, '4'},
    {vk::right, key::right, key::ctrl_right, '6'},
    {vk::up, key::up, key::ctrl_up, '8'},
    {vk::down, key::down, key::ctrl_down, '2'},
    {vk::page_up, key::pgup, key::ctrl_pgup, '9'},
    {vk::page_down, key::pgdn, key::ctrl_pgdn, '3'},
    {vk::home, key::home, key::ctrl_home, '7'},
    {vk::end, key::end, key::ctrl_end, '1'},
    {vk::insert, key::insert, key::ctrl_insert, '0'},
    {vk::del, key::del, key::ctrl_delete, '.'},
    {vk::clear, key::none, key::none, '5'},
}};

// The letters in the order of their scan codes. The repeated ones fill the gaps between the keyboard's rows.
constexpr std::string_view keyboard_rows = "QWERTYUIOPPPPPASDFGHJKLLLLLLZXCVBNM";
constexpr std::string_view digit_row = "1234567890";

const CursorKey* find_cursor_key(int virtual_key) {
    const auto found = std::ranges::find(cursor_keys, virtual_key, &CursorKey::virtual_key);
    return found == cursor_keys.end() ? nullptr : &*found;
}

bool is_function_key(int virtual_key) { return virtual_key >= vk::f1 && virtual_key <= vk::f12; }

// Ctrl with Shift stands in for Alt.
int function_key(int virtual_key, bool control, bool shift) {
    constexpr std::array first_ten{key::f1, key::shift_f1, key::ctrl_f1, key::alt_f1};
    constexpr std::array last_two{key::f11, key::shift_f11, key::ctrl_f11, key::alt_f11};
    const size_t state = (control ? 2 : 0) + (shift ? 1 : 0);
    return virtual_key <= vk::f10 ? first_ten[state] + virtual_key - vk::f1 : last_two[state] + virtual_key - vk::f11;
}

int keypad_function(int character, const KeyStroke& stroke) {
    if (character == '/' && stroke.extended) return key::f2;
    if (character == '*' && stroke.scan_code != scan_code::asterisk) return key::f3;
    if (character == '-' && stroke.scan_code != scan_code::minus) return key::f4;
    if (character == '+' && stroke.scan_code != scan_code::plus) return '-';
    return character;
}

} // namespace

int translate_virtual_key(int virtual_key, const KeyStroke& stroke, const KeyOptions& options) {
    if (is_function_key(virtual_key)) return function_key(virtual_key, stroke.control, stroke.shift);
    if (const CursorKey* cursor_key = find_cursor_key(virtual_key)) {
        if (options.keypad_function_keys && !stroke.extended) return cursor_key->on_keypad;
        return stroke.control ? cursor_key->with_control : cursor_key->plain;
    }
    switch (virtual_key) {
    case vk::tab: return stroke.control ? key::ctrl_tab : key::none;
    case vk::escape: return key::escape;
    case vk::num_lock: return options.keypad_function_keys ? key::f1 : key::none;
    default: return key::none;
    }
}

int translate_char_key(int character, const KeyStroke& stroke, int previous_key, const KeyOptions& options) {
    if (character == key::tab) {
        if (stroke.shift) return key::backtab;
        return stroke.control && options.control_tab_character ? key::ctrl_tab : key::tab;
    }
    if (character == key::escape && previous_key != key::escape) return key::none;
    if (character == '.' && stroke.scan_code != scan_code::point) return options.keypad_point;
    return options.keypad_function_keys ? keypad_function(character, stroke) : character;
}

int translate_alt_key(int virtual_key, int fallback) {
    const auto character = static_cast<char>(virtual_key);
    if (virtual_key >= 'A' && virtual_key <= 'Z') return key::alt_q + static_cast<int>(keyboard_rows.find(character));
    if (virtual_key >= '0' && virtual_key <= '9') return key::alt_1 + static_cast<int>(digit_row.find(character));
    return is_function_key(virtual_key) ? function_key(virtual_key, true, true) : fallback;
}

int translate_arrow_page_key(int virtual_key, bool control) {
    const bool vertical =
        virtual_key == vk::up || virtual_key == vk::down || virtual_key == vk::page_up || virtual_key == vk::page_down;
    return vertical ? translate_virtual_key(virtual_key, {.control = control}, {}) : key::none;
}

bool is_alt_letter_key(int code) { return code >= key::alt_q && code <= key::alt_m; }

bool is_mnemonic_key(int code) { return alt_key_letter(code) != 0; }

char alt_key_letter(int code) {
    if (is_alt_letter_key(code)) return keyboard_rows[static_cast<size_t>(code - key::alt_q)];
    return code >= key::alt_1 && code <= key::alt_0 ? digit_row[static_cast<size_t>(code - key::alt_1)] : '\0';
}

int virtual_key_to_send(int code) {
    if (code >= key::f1 && code <= key::f10) return vk::f1 + code - key::f1;
    return code > 0 && code <= 'Z' ? code : 0;
}

} // namespace wyn
