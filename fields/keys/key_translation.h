// From Windows keyboard messages to the key codes that programs see. Nothing here asks Windows or the
// configuration: windows/keyboard/keyboard.h gathers the arguments.
#pragma once

#include <cstdint>

namespace wyn {

// What a keyboard message says besides its virtual key or character.
struct KeyStroke {
    bool control = false;
    bool shift = false;
    bool extended = false; // a key of the separate cursor block, or the keypad's '/'
    uint8_t scan_code = 0;
};

struct KeyOptions {
    bool keypad_function_keys = false; // the keypad always gives digits, and its top row F1 to F4
    bool control_tab_character = false;
    char keypad_point = '.';
};

// WM_KEYDOWN; 0 for a key without a code, or whose character is still to come.
int translate_virtual_key(int virtual_key, const KeyStroke& stroke, const KeyOptions& options);
// WM_CHAR.
int translate_char_key(int character, const KeyStroke& stroke, int previous_key, const KeyOptions& options);
// A virtual key pressed with Alt; `fallback` when that has no code.
int translate_alt_key(int virtual_key, int fallback);
// Up, Down, Page Up and Page Down; 0 for any other key.
int translate_arrow_page_key(int virtual_key, bool control);

bool is_alt_letter_key(int code);
// Alt with a letter or a digit.
bool is_mnemonic_key(int code);
// The letter or digit of such a key; 0 for any other.
char alt_key_letter(int code);

// The virtual key that SET-KEYBOARD-BUFFER presses for a code; 0 when it presses none.
int virtual_key_to_send(int code);

} // namespace wyn
