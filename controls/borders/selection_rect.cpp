/*
 * Shows and removes the cursor outline by inverting pixels, so that drawing the same rectangle a
 * second time restores the screen. The rectangle is worked out only on showing and reused for
 * removal, so it must not change in between.
 */
#include "controls/borders/selection_rect.h"

#include "controls/colours/colour_cache.h"
#include "controls/field_controls/field_control.h"
#include "windows/context/drawing.h"
#include "windows/context/handles.h"
#include "windows/context/themes.h"
#include "wyn/records/field_def.h"

namespace wyn {
namespace {

void take_current_field() {
    const bool windowed = current.field[field_def::curs_skip] == Usage::windowed;
    selection_rect.window = windowed ? field_control_handle() : window_handle();
    // Stays empty on the early return below, which tells invert_selection_rect to repaint the
    // window instead.
    selection_rect.rectangle = {};
    // A themed button shows the cursor by its own look.
    if (windowed && current.field[field_def::bor_type] == Border::button_dynamic && theme_active()) return;
    const ControlPlace place = field_control_place(current.field);
    selection_rect.rectangle = {place.x, place.y, place.x + place.width, place.y + place.height};
    InflateRect(&selection_rect.rectangle, 2, 2);
}

void invert_outline(const RECT& area) {
    const WindowDrawing window;
    // Declared before the saved context, so that the context lets go of the pen before the pen is
    // deleted.
    const OwnedPen pen{CreatePen(PS_SOLID, 3, RGB(0, 0, 0))};
    const SavedDc saved{window.dc()};
    SelectObject(window.dc(), pen.get());
    SelectObject(window.dc(), null_brush());
    SetROP2(window.dc(), R2_NOT);
    Rectangle(window.dc(), area.left, area.top, area.right, area.bottom);
}

} // namespace

void draw_selection_rect() {
    if (current.field[field_def::curs_show] == CursorShow::none) return;
    // The outline is already off the screen here, and inverting again would bring it back; only
    // the state is cleared.
    if (selection_rect.shown && selection_rect.hidden_for_a_while) {
        selection_rect.shown = selection_rect.hidden_for_a_while = false;
        return;
    }
    selection_rect.shown = !selection_rect.shown;
    if (selection_rect.shown) take_current_field();
    invert_selection_rect();
}

void invert_selection_rect() {
    if (!IsRectEmpty(&selection_rect.rectangle)) invert_outline(selection_rect.rectangle);
    else if (selection_rect.window && GetCapture() != selection_rect.window)
        InvalidateRect(selection_rect.window, nullptr, TRUE);
}

} // namespace wyn
