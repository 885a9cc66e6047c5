// The keyboard focus, and the caret of the entry fields that the library draws itself.
#pragma once

#include "core/window_table/window_hooks.h"

#include <windows.h>

namespace wyn {

enum class CaretState {
    none, // no panel window has the focus
    created,
    shown,
    to_show_again, // destroyed for a paint; the wait brings it back
    hidden,        // placed, and shown while a wait runs
};

struct PanelCaret {
    static constexpr int nowhere = -1;

    CaretState state = CaretState::none;
    HWND window = nullptr;
    int x = 0;
    int y = nowhere;
    int width = 0;
    int height = 0;

    void reset() { *this = {}; }
};

inline PanelCaret caret;

inline void clear_caret_position() { caret.y = PanelCaret::nowhere; }

enum class FocusRect { none, shown, hidden_while_inactive };

struct FocusState {
    HWND focus_control = nullptr;      // null while the panel window itself has the focus
    HWND pending_activation = nullptr; // activation moved there; the next wait sets it right
    FocusRect focus_rect_state = FocusRect::none;
    TabFocus tab_focus = TabFocus::none;
    bool help_key_seen = false; // F1 came as a key, so the WM_HELP that follows means nothing

    void reset() { *this = {}; }
};

inline FocusState focus;

// This and focus_panel_window also use up the pending window switch, or else the pending click.
void focus_current_control();
bool tab_control_takes_focus();
// WAIT-SW "s", "c", "u" and "b" leave the focus where it is.
bool converse_leaves_focus();

// The dotted rectangle one pixel outside the current field's control.
void show_focus_rect();
void hide_focus_rect();
// Puts back the part that a paint has wiped out.
void repaint_focus_rect();

// While a capture draws outlines, a paint destroys the caret and the wait brings it back.
void put_caret_away_for_paint(HWND window);

void on_activate_app(bool active);
void on_set_focus(HWND window);
void on_kill_focus(HWND window, HWND next);

} // namespace wyn
