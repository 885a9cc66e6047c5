// What a key means to the converse: an action, and flags that say what is to be done about it. Every input
// routine answers one.
#pragma once

#include <cstdint>

namespace wyn {

// The numbers up to scroll_right are also the scroll codes of windows, repeat groups and scroll-bar fields.
enum class Action : uint8_t {
    none = 0,
    left = 1,
    right = 2,
    up = 3,
    down = 4,
    tab = 5,
    back_tab = 6,
    delete_char = 9,
    backspace = 10,
    erase = 11,
    insert = 12,
    home = 13,
    end = 14,
    scroll_up = 15,
    scroll_down = 16,
    scroll_left = 17,
    scroll_right = 18,
    first_field = 24,
    last_field = 25,
    click_field = 'e', // go to the clicked field
    click = 'f',       // a click that names no other field
    select = 'g',
    vertical_thumb = 'h',
    horizontal_thumb = 'i',
    size = 'j',
    switch_window = 'k',
    menu = 'l',
    auto_skip = 'm',
    more = 'n',
    panel_help = 'o',
    field_help = 'p',
    right_click = 'q',
    button = 'r',
    hosted_event = 's',
    switch_denied = 't',
};

// A set of key_flag bits.
using KeyFlags = uint16_t;
namespace key_flag {
inline constexpr KeyFlags in_field = 0x0100;      // the field's input handles it and stays
inline constexpr KeyFlags leave = 0x0200;         // on to the field that the action names
inline constexpr KeyFlags to_program = 0x0400;    // the converse returns
inline constexpr KeyFlags no_validation = 0x0800; // the exit checks do not refuse; the edit is dropped
inline constexpr KeyFlags scroll = 0x1000;        // the window scrolls by the action
inline constexpr KeyFlags program_exit = 0x2000;  // the converse returns with KEY-CTRL-FIELD
} // namespace key_flag

struct KeyAction {
    Action action = Action::none;
    KeyFlags flags = 0;

    constexpr bool operator==(const KeyAction&) const = default;

    constexpr bool is(Action other) const { return action == other; }
    // Any of them.
    constexpr bool has(KeyFlags wanted) const { return (flags & wanted) != 0; }
    constexpr bool ends_field() const { return has(key_flag::leave | key_flag::to_program); }
    constexpr bool ends_step() const { return has(key_flag::to_program | key_flag::program_exit); }

    constexpr KeyAction with(KeyFlags more) const { return {action, static_cast<KeyFlags>(flags | more)}; }
    constexpr KeyAction without(KeyFlags fewer) const { return {action, static_cast<KeyFlags>(flags & ~fewer)}; }
};

namespace key_action {
constexpr KeyAction in_field(Action action) { return {action, key_flag::in_field}; }
constexpr KeyAction leave(Action action) { return {action, key_flag::leave}; }
constexpr KeyAction to_program(Action action = Action::none) { return {action, key_flag::to_program}; }
} // namespace key_action

} // namespace wyn
