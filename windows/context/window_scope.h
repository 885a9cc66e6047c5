// A window procedure may be called for any window at any moment of a converse. It selects that window
// under one of these guards, and the selection it interrupted comes back when the guard goes.
#pragma once

#include "core/window_table/window_table.h"
#include "windows/context/handles.h"
#include "windows/owners.h"

namespace wyn {

// Saves the selection, makes the handle's window current and leaves no field current; the current panel
// stays. False, with nothing changed, when the table has no such window or ten contexts are open.
bool push_window_context(HWND window);
void pop_window_context();

class [[nodiscard]] WindowScope : Pinned {
public:
    explicit WindowScope(HWND window) : pushed_{push_window_context(window)} {}
    ~WindowScope() {
        if (pushed_) pop_window_context();
    }
    explicit operator bool() const { return pushed_; }

private:
    bool pushed_;
};

// Whether input may move to a window that is not the current one. When it may, its context is left pushed.
bool may_switch_to_window(HWND window);
// The program itself allows switches; a toolbar or a container only allows those inside it.
bool converse_began_with_switching();

// For input that arrives in any window. True for the current window, where the selection is left as it is,
// and for one that input may move to, which is then current for the guard's life.
class [[nodiscard]] InputScope : Pinned {
public:
    explicit InputScope(HWND window)
        : own_{is_current_window(window)}, switched_{!own_ && may_switch_to_window(window)} {}
    ~InputScope() {
        if (switched_) pop_window_context();
    }
    explicit operator bool() const { return own_ || switched_; }
    bool switched() const { return switched_; }

private:
    bool own_;
    bool switched_;
};

// The update rectangle of the paint that runs in the innermost context; empty when none does.
RECT paint_rect();
void set_paint_rect(const RECT& area);

} // namespace wyn
