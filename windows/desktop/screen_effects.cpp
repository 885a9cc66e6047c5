#include "windows/desktop/screen_effects.h"

#include "controls/borders/selection_rect.h"
#include "controls/colours/colour_cache.h"
#include "controls/printing/printer.h"
#include "core/panels/current.h"
#include "core/window_table/unit_converters.h"
#include "windows/classes/window_classes.h"
#include "windows/context/drawing.h"
#include "windows/context/handles.h"
#include "wyn/records/window_def.h"

namespace wyn {

void toggle_selection_rect(HWND window, SelectionRectEvent event) {
    if (window != selection_rect.window || !selection_rect.shown) return;
    const bool coming_back = event == SelectionRectEvent::got_focus;
    if (coming_back != selection_rect.hidden_for_a_while) return;

    // A field without a rectangle shows the cursor by being painted again, which a paint must not ask for.
    if (event != SelectionRectEvent::painted || !IsRectEmpty(&selection_rect.rectangle)) invert_selection_rect();
    selection_rect.hidden_for_a_while = event == SelectionRectEvent::lost_focus;
}

void xor_rectangle(int row, int col, int width, int height) {
    if (!window_handle()) return;
    const int x = column_to_x(col - current.window[window_def::hor_disp]);
    const int y = row_to_y(row - current.window[window_def::vert_disp]);
    const WindowDrawing on_window;
    const SavedDc saved{on_window.dc()};
    SelectObject(on_window.dc(), GetStockObject(BLACK_PEN));
    SelectObject(on_window.dc(), GetStockObject(BLACK_BRUSH));
    SetROP2(on_window.dc(), R2_NOT);
    Rectangle(on_window.dc(), x, y, x + width_to_cx(width), y + height_to_cy(height));
}

COLORREF nearest_color(COLORREF colour) {
    if (drawing.printing()) return GetNearestColor(reference_dc() ? reference_dc() : drawing.current_dc, colour);
    // With no window yet, this is the screen's context.
    const WindowDc dc{window_handle()};
    return GetNearestColor(dc.get(), colour);
}

bool is_window_background_color(int colour_number) {
    return colour_brush(colour_number, ColourSide::background) == window_background_brush();
}

void beep() { MessageBeep(MB_OK); }

} // namespace wyn
