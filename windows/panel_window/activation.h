// Which window is active, and which looks it. Owned windows are child windows, whose captions Windows never
// shows active by itself.
#pragma once

#include "core/window_table/window_hooks.h"

#include <windows.h>

namespace wyn {

struct CaptionState {
    HWND caption_chain_start = nullptr;  // the first captioned window of the chain shown active
    HWND foreign_owned_window = nullptr; // opened with OWNR-ID -1; its chain is left alone

    void reset() { *this = {}; }
};

inline CaptionState captions;

// Shows the window and its parents active; null takes that look from the last chain.
void activate_caption_chain(HWND window);
// Works even while another program has the foreground.
void bring_to_foreground_attached();
// Makes the window of `pending_activation` the one to switch to.
void activate_window_record();

void on_window_activate(HWND window, bool active);
enum class MouseActivation { by_default, activate, refuse };
MouseActivation on_mouse_activate(HWND window, int hit_test);

} // namespace wyn
