// The keyboard as the window procedure and the wait for input see it: key codes from messages, the F10 and
// End options, and the buffer of keys typed ahead.
#pragma once

#include "fields/keys/key_translation.h"
#include "wyn/bytes.h"

namespace wyn {

// With the message's lParam, the present state of Ctrl and Shift, and the configuration.
int translate_virtual_key(int virtual_key, int64_t message_flags);
int translate_char_key(int character, int64_t message_flags, int previous_key);

// Whether the key is F10 and configured to reach the program; it is then the pending key.
bool map_f10_key(int virtual_key);

// Which keys an entry control or hosted control leaves to the panel window.
enum class EndKeyMode { none, end, end_and_home };
EndKeyMode end_key_mode();

// With buffering on: from the pending key to the buffer, and back when no key is pending.
void queue_pending_key();
void take_queued_key();
bool use_kbd_buffer_for_controls();
// The codes are 16-bit words. A leading -1 has the rest pressed on the system's keyboard instead.
void set_keyboard_buffer(ConstBytes codes);

void reset_keyboard();

} // namespace wyn
