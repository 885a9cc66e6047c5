// The device context that all drawing goes to, and the guards that provide one.
#pragma once

#include "core/memory/restore.h"
#include "windows/owners.h"

#include <optional>

namespace wyn {

enum class PrintMode { screen, printing, building_font };

struct DrawingContext {
    HDC current_dc = nullptr;
    PrintMode print_mode = PrintMode::screen;
    // The edit text is being put back after a paint, so transparent text must not ask for another.
    bool redrawing_edit_text = false;
    // The context of the field window that is being drawn in. A panel window may be painted meanwhile.
    HDC field_window_dc = nullptr;

    // Controls of this window were hidden so that it could paint beneath them; its next paint shows them.
    HWND hidden_controls_owner = nullptr;
    // A hosted control that another process paints.
    HWND foreign_control_window = nullptr;

    bool in_field_window() const { return current_dc != nullptr && current_dc == field_window_dc; }
    bool printing() const { return print_mode != PrintMode::screen; }
    void reset() { *this = {}; }
};

inline DrawingContext drawing;

// Makes a context the current one. Its font, colours and modes come back with the previous context.
class [[nodiscard]] DrawingInto : Pinned {
public:
    explicit DrawingInto(HDC dc) : saved_{dc}, previous_{drawing.current_dc, dc} {}

private:
    SavedDc saved_;
    Restore<HDC> previous_;
};

// Drawing on the current window: hides the caret, and takes the window's context unless one is current.
class [[nodiscard]] WindowDrawing : Pinned {
public:
    WindowDrawing();
    ~WindowDrawing();

    HDC dc() const { return drawing.current_dc; }

private:
    bool hid_caret_;
    std::optional<WindowDc> window_dc_;
    OwnedDc off_screen_dc_;
    std::optional<DrawingInto> into_;
};

} // namespace wyn
