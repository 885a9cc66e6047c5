// The real keyboard and mouse. These act at once; a test that converses gives its steps to user() instead.
#pragma once

#include <windows.h>

namespace wyn::test {

// A virtual key with the modifiers held: `enter`, `Key{VK_F3}`, `shift + tab`, `alt + 'N'`.
struct Key {
    int virtual_key = 0;
    bool with_shift = false;
    bool with_ctrl = false;
    bool with_alt = false;
};

constexpr Key operator+(Key modifier, Key key) {
    return {key.virtual_key, modifier.with_shift || key.with_shift, modifier.with_ctrl || key.with_ctrl,
            modifier.with_alt || key.with_alt};
}
constexpr Key operator+(Key modifier, int virtual_key) { return modifier + Key{virtual_key}; }

inline constexpr Key shift{0, true}, ctrl{0, false, true}, alt{0, false, false, true};
inline constexpr Key enter{VK_RETURN}, escape{VK_ESCAPE}, tab{VK_TAB}, space{VK_SPACE}, backspace{VK_BACK};
inline constexpr Key del{VK_DELETE}, ins{VK_INSERT}, home{VK_HOME}, end_key{VK_END};
inline constexpr Key left_arrow{VK_LEFT}, right_arrow{VK_RIGHT}, up_arrow{VK_UP}, down_arrow{VK_DOWN};
inline constexpr Key page_up{VK_PRIOR}, page_down{VK_NEXT};

constexpr Key function_key(int number) { return {VK_F1 + number - 1}; }
Key key_for(char character);

void press_key(Key key);
// Holds or lets go one key, such as Shift for the length of a click.
void hold_key(int virtual_key, bool down);

enum class Button { left, right };
void move_mouse(POINT on_screen);
// Unless it is `second_click`, a press never counts as a double click, however soon it comes.
void press_button(Button button, bool second_click = false);
void release_button(Button button);
// Positive notches turn away from the user.
void turn_wheel(int notches);

} // namespace wyn::test
