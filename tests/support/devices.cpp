/*
 * Feeds input to Windows as if it came from the hardware. Mouse events go through SendInput,
 * stamped from one counter that they share, and keys go through keybd_event with their scan codes.
 * A click is a move, a press and a release, called in that order by the test.
 */
#include "tests/support/devices.h"

#include <utility>

namespace wyn::test {
namespace {

// The mouse's clock runs ahead, so that separate clicks need no pause between them.
DWORD mouse_time = GetTickCount();

// The range covers the page keys, End, Home and the arrows. Without the extended flag their scan
// codes would mean the numeric keypad.
bool is_extended(int virtual_key) {
    return (virtual_key >= VK_PRIOR && virtual_key <= VK_DOWN) || virtual_key == VK_INSERT || virtual_key == VK_DELETE;
}

void send_mouse(DWORD flags, int data = 0) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    input.mi.mouseData = static_cast<DWORD>(data);
    input.mi.time = ++mouse_time;
    SendInput(1, &input, sizeof input);
}

} // namespace

Key key_for(char character) {
    // For these Wine names keypad keys that have no scan code.
    if (character == '(' || character == ')') return shift + (character == '(' ? '9' : '0');
    const SHORT found = VkKeyScanA(character);
    // The low byte is the virtual key and bit 0 of the high byte is Shift: on a US layout 'A'
    // gives 0x0141, so key 0x41 with Shift.
    return {LOBYTE(found), (HIBYTE(found) & 1) != 0};
}

void hold_key(int virtual_key, bool down) {
    const DWORD flags = (down ? 0 : KEYEVENTF_KEYUP) | (is_extended(virtual_key) ? KEYEVENTF_EXTENDEDKEY : 0);
    keybd_event(static_cast<BYTE>(virtual_key), static_cast<BYTE>(MapVirtualKeyA(virtual_key, MAPVK_VK_TO_VSC)), flags,
                0);
}

void press_key(Key key) {
    const std::pair<bool, int> modifiers[] = {
        {key.with_shift, VK_SHIFT}, {key.with_ctrl, VK_CONTROL}, {key.with_alt, VK_MENU}};
    for (const auto& [held, modifier] : modifiers)
        if (held) hold_key(modifier, true);
    // A key made of modifiers alone, such as `shift`, has code 0 and is just held and let go.
    if (key.virtual_key != 0) {
        hold_key(key.virtual_key, true);
        hold_key(key.virtual_key, false);
    }
    for (const auto& [held, modifier] : modifiers)
        if (held) hold_key(modifier, false);
}

void move_mouse(POINT on_screen) {
    SetCursorPos(on_screen.x, on_screen.y);
    send_mouse(MOUSEEVENTF_MOVE);
}

void press_button(Button button, bool second_click) {
    // With a double-click time of 500 ms the stamp jumps by 1000 ms, too far for Windows to pair
    // the two presses.
    if (!second_click) mouse_time += 2 * GetDoubleClickTime();
    send_mouse(button == Button::left ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_RIGHTDOWN);
}

void release_button(Button button) { send_mouse(button == Button::left ? MOUSEEVENTF_LEFTUP : MOUSEEVENTF_RIGHTUP); }

void turn_wheel(int notches) { send_mouse(MOUSEEVENTF_WHEEL, notches * WHEEL_DELTA); }

} // namespace wyn::test
