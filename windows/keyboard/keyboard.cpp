#include "windows/keyboard/keyboard.h"

#include "core/configuration/configuration.h"
#include "core/configuration/options.h"
#include "core/events/event_state.h"
#include "wyn/key_codes.h"

#include <windows.h>

#include <algorithm>
#include <vector>

namespace wyn {
namespace {

constexpr size_t standard_slot_count = 20;

enum class Buffering { undecided, on, off };

// A code of 0 is a free slot, wherever it stands: a typed key goes into the first one.
struct KeyboardBuffer {
    Buffering state = Buffering::undecided;
    std::vector<KeyCode> slots = std::vector<KeyCode>(standard_slot_count, key::none);

    void reset() { *this = {}; }
};

KeyboardBuffer keyboard_buffer;

char buffering_option() {
    static const char letter = config_letter("?KBF");
    return letter;
}

bool is_down(int virtual_key) { return GetKeyState(virtual_key) < 0; }

KeyStroke stroke_of(int64_t message_flags) {
    const WORD flags = HIWORD(message_flags);
    return {.control = is_down(VK_CONTROL),
            .shift = is_down(VK_SHIFT),
            .extended = (flags & KF_EXTENDED) != 0,
            .scan_code = LOBYTE(flags)};
}

KeyOptions configured_key_options() {
    return {.keypad_function_keys = get_pfk_option() != 0,
            .control_tab_character = has_ibm_flag(ibm_flag::compatibility_mode),
            .keypad_point = has_decimal_option(decimal_option::keypad_change_disabled) ? '.' : decimal_point_char()};
}

void press_key(int virtual_key) {
    const auto code = static_cast<BYTE>(virtual_key);
    keybd_event(code, 0, 0, 0);
    keybd_event(code, 0, KEYEVENTF_KEYUP, 0);
}

} // namespace

int translate_virtual_key(int virtual_key, int64_t message_flags) {
    return translate_virtual_key(virtual_key, stroke_of(message_flags), configured_key_options());
}

int translate_char_key(int character, int64_t message_flags, int previous_key) {
    return translate_char_key(character, stroke_of(message_flags), previous_key, configured_key_options());
}

bool map_f10_key(int virtual_key) {
    static const bool f10_is_a_key = config_switch("?F10");
    if (!f10_is_a_key || virtual_key != VK_F10) return false;
    events.pending_key = static_cast<KeyCode>(translate_virtual_key(VK_F10, 0));
    return true;
}

EndKeyMode end_key_mode() {
    static const char letter = config_letter("?ENK");
    return letter == '1' ? EndKeyMode::end : letter == '2' ? EndKeyMode::end_and_home : EndKeyMode::none;
}

void queue_pending_key() {
    KeyboardBuffer& buffer = keyboard_buffer;
    if (buffer.state == Buffering::undecided)
        buffer.state = buffering_option() == '1' || buffering_option() == '2' ? Buffering::on : Buffering::off;
    if (buffer.state != Buffering::on) return;
    const auto free_slot = std::ranges::find(buffer.slots, key::none);
    if (free_slot != buffer.slots.end()) *free_slot = events.pending_key;
    events.pending_key = key::none;
}

void take_queued_key() {
    std::vector<KeyCode>& slots = keyboard_buffer.slots;
    const auto queued = std::ranges::find_if(slots, [](KeyCode code) { return code != key::none; });
    if (queued == slots.end() || events.pending_key != key::none) return;
    events.pending_key = *queued;
    std::shift_left(queued, slots.end(), 1);
    slots.back() = key::none;
    constexpr int16_t time_out_from_buffer = 2;
    if (events.pending_key == key::timeout) events.event_detail = time_out_from_buffer;
}

bool use_kbd_buffer_for_controls() { return buffering_option() == '2'; }

void set_keyboard_buffer(ConstBytes codes) {
    constexpr KeyCode press_the_rest = -1;
    const size_t count = codes.size() / sizeof(KeyCode);
    const auto code_at = [&](size_t index) { return load<KeyCode>(codes, index * sizeof(KeyCode)); };

    if (codes.size() > sizeof(KeyCode) && code_at(0) == press_the_rest) {
        for (size_t index = 1; index < count; ++index)
            if (const int virtual_key = virtual_key_to_send(code_at(index))) press_key(virtual_key);
        return;
    }
    // A list without room for one code would drop every key typed from then on.
    keyboard_buffer = {Buffering::on, std::vector<KeyCode>(count > 0 ? count : standard_slot_count, key::none)};
    for (size_t index = 0; index < count; ++index) keyboard_buffer.slots[index] = code_at(index);
}

void reset_keyboard() { keyboard_buffer.reset(); }

} // namespace wyn
