/*
 * Checks the functions that turn keystrokes into the library's key codes, without a window or a
 * message loop. Each takes a key or character, and most also take the state of the keyboard and
 * the options in force, so every case is a plain call with a plain result. A result of 0 means
 * that the key has no code of its own there.
 */
#include "fields/keys/key_translation.h"
#include "wyn/key_codes.h"

#include <gtest/gtest.h>

namespace wyn {
namespace {

// Windows' virtual key codes, written out so that the test needs no Windows header.
constexpr int vk_tab = 0x09, vk_page_down = 0x22, vk_home = 0x24, vk_left = 0x25, vk_up = 0x26, vk_delete = 0x2E;
constexpr int vk_f1 = 0x70, vk_f10 = 0x79, vk_f12 = 0x7B, vk_num_lock = 0x90;

constexpr KeyStroke plain{}, control{.control = true}, shift{.shift = true}, both{.control = true, .shift = true};
constexpr KeyOptions keypad_option{.keypad_function_keys = true};

TEST(KeyTranslation, GivesKeysTheirCodesByTheModifiersHeld) {
    const struct {
        int virtual_key;
        KeyStroke stroke;
        int code;
    } cases[] = {
        {'A', plain, 0},         {vk_tab, plain, 0},  {vk_tab, control, 404},    {vk_f1, plain, 315},
        {vk_f10, shift, 349},    {vk_f1, both, 360},  {vk_f12, plain, 390},      {vk_f12, control, 394},
        {vk_left, control, 371}, {vk_up, shift, 328}, {vk_delete, control, 403}, {vk_num_lock, plain, 0},
    };
    // Default options, so the keypad has no special part here. The number of the key is printed
    // with a failure, as the table has no names.
    for (const auto& c : cases) EXPECT_EQ(translate_virtual_key(c.virtual_key, c.stroke, {}), c.code) << c.virtual_key;
    // The flag decides whether the arrow or page key gets a code: page down has one with it, left
    // has none without it.
    EXPECT_EQ(translate_arrow_page_key(vk_page_down, true), 374);
    EXPECT_EQ(translate_arrow_page_key(vk_left, false), 0);
}

TEST(KeyTranslation, TheKeypadOptionLeavesTheOtherKeysAlone) {
    EXPECT_EQ(translate_virtual_key(vk_home, plain, keypad_option), '7');
    // The extended flag tells the separate Home key from the 7 on the keypad, which sends the same
    // virtual key.
    EXPECT_EQ(translate_virtual_key(vk_home, {.extended = true}, keypad_option), key::home);
    EXPECT_EQ(translate_virtual_key(vk_num_lock, plain, keypad_option), key::f1);
    EXPECT_EQ(translate_char_key('/', {.extended = true}, 0, keypad_option), key::f2);
    EXPECT_EQ(translate_char_key('*', {.scan_code = 0x37}, 0, keypad_option), key::f3);
    // The plus on the keypad takes over the minus, whose character is the same as that of the main
    // keyboard's minus. That one, scan code 12, is left as it is.
    EXPECT_EQ(translate_char_key('+', {.scan_code = 0x4E}, 0, keypad_option), '-');
    EXPECT_EQ(translate_char_key('-', {.scan_code = 12}, 0, keypad_option), '-');
}

TEST(KeyTranslation, TellsCharactersApartByTheKeyThatMadeThem) {
    constexpr KeyOptions comma{.keypad_point = ','};
    // Both keys give a point, and the scan code alone tells them apart. Only the one on the
    // keypad, 0x53, follows the option.
    EXPECT_EQ(translate_char_key('.', {.scan_code = 0x53}, 0, comma), ',');
    EXPECT_EQ(translate_char_key('.', {.scan_code = 0x34}, 0, comma), '.');
    EXPECT_EQ(translate_char_key(key::tab, shift, 0, {}), key::backtab);
    // Ctrl+[ produces the same character as the Escape key, so the character alone must not count
    // as an escape.
    EXPECT_EQ(translate_char_key(key::escape, control, 0, {}), 0) << "Ctrl+[";
    EXPECT_EQ(translate_char_key(key::escape, plain, key::escape, {}), key::escape);
}

TEST(KeyTranslation, AltKeysGoThereAndBack) {
    for (const char letter : std::string_view{"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"})
        EXPECT_EQ(alt_key_letter(translate_alt_key(letter, 0)), letter);
    EXPECT_EQ(translate_alt_key('A', 0), 286);
    // The codes do not follow the alphabet: M is twelve letters after A but its code is twenty
    // higher. A sum from the letter would be wrong.
    EXPECT_EQ(translate_alt_key('M', 0), 306);
    EXPECT_EQ(translate_alt_key('0', 0), 385);
    EXPECT_EQ(translate_alt_key(vk_f12, 0), 396);
    // A key without an Alt code gives back the second argument.
    EXPECT_EQ(translate_alt_key(vk_home, 77), 77);
}

} // namespace
} // namespace wyn
