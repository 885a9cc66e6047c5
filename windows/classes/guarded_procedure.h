// An exception must not unwind through Windows. Every window procedure is registered as `guarded<procedure>`.
#pragma once

#include <windows.h>

namespace wyn {

template <LRESULT (*procedure)(HWND, UINT, WPARAM, LPARAM)>
LRESULT CALLBACK guarded(HWND window, UINT message, WPARAM w, LPARAM l) noexcept {
    try {
        return procedure(window, message, w, l);
    } catch (...) {
        // An area left invalid would bring the paint that failed back for ever.
        if (message == WM_PAINT) ValidateRect(window, nullptr);
        return 0;
    }
}

// The signed coordinates of a mouse or move message.
inline POINT point_of(LPARAM l) { return {static_cast<short>(LOWORD(l)), static_cast<short>(HIWORD(l))}; }

} // namespace wyn
