// Keeping a window's entry true when Windows sizes or moves the window.
#pragma once

#include "core/window_table/window_hooks.h"

#include <windows.h>

namespace wyn {

struct SizeChanges {
    // A menu bar is coming or going, which is no reason to move anchored fields.
    bool menu_bar_change = false;
    // The library is in the middle of sizing this window, and will measure it when it has done.
    HWND window_in_hand = nullptr;
};

inline SizeChanges size_changes;

// `type` is WM_SIZE's: SIZE_RESTORED, SIZE_MINIMIZED or SIZE_MAXIMIZED.
void handle_window_size(HWND window, WPARAM type, SIZE client);
// The same for the size that the window has now.
void follow_client_size(HWND window, int extra_width = 0);
void on_window_move(HWND window, POINT position);

// Shows or hides a scroll bar of the current window (SB_HORZ or SB_VERT), and notes that in its entry.
void show_window_scroll_bar(int bar, bool show);
// Fits the current window's child windows into this client size, on either side of its divider.
void layout_split_children(SIZE client);

} // namespace wyn
