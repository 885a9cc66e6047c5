// The hint that pops up when the pointer rests on a field. There is one at a time.
#pragma once

#include <windows.h>

#include <string>

namespace wyn {

enum class HintState {
    idle,
    no_text, // the delay is over, but the field has nothing to show
    shown,
    waiting,
    releasing_capture,
    suppressed, // until a cancel of another kind
};

struct Hint {
    HintState state = HintState::idle;
    HWND field_window = nullptr;
    HWND popup = nullptr;
    std::wstring text;
    bool timer_running = false;

    void reset() { *this = {}; }
};
inline Hint hint;

inline constexpr UINT_PTR hint_timer_id = 1;

// A field window captures the mouse to learn when the pointer leaves; an entry control finds that out itself.
enum class HintCapture { take, none };
void start_hint(HWND window, HintCapture capture);
// The timer has run out.
void show_hint(HWND window, HintCapture capture);

enum class HintEnd {
    plain,
    pointer_moved,
    pointer_left, // the field that holds the capture; one whose hint reports the pointer tells the program
    suppress,
};
// Nothing while the hint is idle.
void cancel_hint(HintEnd kind);
// Ends any hint and takes the hover look off its field, before a new window or a box appears.
void cancel_hint_and_hover();

void paint_hint(HWND popup, HDC dc);

} // namespace wyn
