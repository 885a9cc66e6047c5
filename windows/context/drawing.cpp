#include "windows/context/drawing.h"

#include "windows/context/handles.h"
#include "windows/events/focus.h"

namespace wyn {

WindowDrawing::WindowDrawing() : hid_caret_{caret.state == CaretState::shown} {
    if (hid_caret_) HideCaret(nullptr);
    if (drawing.current_dc != nullptr) return;

    if (const HWND window = window_handle()) {
        into_.emplace(window_dc_.emplace(window).get());
    } else {
        // Text can still be measured, and nothing lands on the desktop.
        off_screen_dc_ = OwnedDc{CreateCompatibleDC(nullptr)};
        into_.emplace(off_screen_dc_.get());
    }
}

WindowDrawing::~WindowDrawing() {
    if (hid_caret_ && caret.state == CaretState::shown) ShowCaret(nullptr);
}

} // namespace wyn
