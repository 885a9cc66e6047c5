/*
 * Moves the active caption among sibling windows by sending WM_NCACTIVATE, and limits how small or
 * large a window may get.
 */
#include "windows/desktop/child_captions.h"

#include "windows/context/handles.h"

namespace wyn {

void deactivate_top_child_caption(HWND parent, HWND window) {
    const HWND top = parent ? GetTopWindow(parent) : nullptr;
    // WS_CAPTION consists of two bits, one of them WS_BORDER, so both are compared; a window with
    // a mere border does not count.
    if (top && top != window && (window_style(top) & WS_CAPTION) == WS_CAPTION)
        SendMessageA(top, WM_NCACTIVATE, FALSE, 0);
}

void deactivate_top_caption(HWND window) { deactivate_top_child_caption(GetParent(window), window); }

void bring_to_top_active(HWND window) {
    BringWindowToTop(window);
    SendMessageA(window, WM_NCACTIVATE, TRUE, 0);
}

void raise_window_caption(HWND window, HWND clicked) {
    if (window != clicked) return;
    // Must come before the raise, while the sibling to be dimmed is still on top.
    deactivate_top_caption(window);
    bring_to_top_active(window);
}

bool window_min_max_info(HWND window, MINMAXINFO& limits) {
    // A value of 0x00C80140 means at least 320 wide and 200 high; if either half is 0, no least
    // size is set.
    const LONG_PTR least = GetWindowLongPtrA(window, GWLP_USERDATA);
    const bool has_least_size = LOWORD(least) != 0 && HIWORD(least) != 0;
    if (has_least_size) limits.ptMinTrackSize = {LOWORD(least), HIWORD(least)};

    const HWND parent = GetParent(window);
    if (!parent) return has_least_size;
    const RECT room = client_rect(parent);
    limits.ptMaxSize = limits.ptMaxTrackSize = {room.right, room.bottom};
    limits.ptMaxPosition = {0, 0};
    return true;
}

} // namespace wyn
