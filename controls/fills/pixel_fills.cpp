#include "controls/fills/pixel_fills.h"

#include "controls/colours/colour_cache.h"
#include "core/panels/current.h"
#include "core/window_table/unit_converters.h"
#include "windows/context/drawing.h"
#include "wyn/records/window_def.h"

namespace wyn {
namespace {

TRIVERTEX vertex(LONG x, LONG y, COLORREF colour) {
    const auto channel = [](BYTE value) { return static_cast<COLOR16>(value << 8); };
    return {x, y, channel(GetRValue(colour)), channel(GetGValue(colour)), channel(GetBValue(colour)), 0};
}

void fill_with_dots(const RECT& rectangle, int window_colour) {
    SetTextColor(drawing.current_dc, colour_rgb(window_colour, ColourSide::foreground));
    SetBkColor(drawing.current_dc, colour_rgb(window_colour, ColourSide::background));
    fill_background(rectangle, colr::of_window);
}

} // namespace

POINT cell_origin(int row, int column) {
    return {column_to_x(column - current.window[window_def::hor_disp]),
            row_to_y(row - current.window[window_def::vert_disp])};
}

RECT cell_rectangle(int row, int column, int width, int height) {
    const POINT origin = cell_origin(row, column);
    return {origin.x, origin.y, origin.x + width_to_cx(width), origin.y + height_to_cy(height)};
}

int pixels_as_tenths(int pixels) { return pixels * 10 / std::max<int>(current.window[window_def::cell_height], 1); }

void fill_pixel_rect(const RECT& rectangle, int colour) {
    const WindowDrawing window;
    const int window_colour = current.window[window_def::colr];
    if (colour == colr::of_window) {
        if (!current.window[window_def::no_colour_4_fill]) fill_with_dots(rectangle, window_colour);
        return;
    }
    // While a window is displayed, its background already carries its own gradient.
    const bool displaying = current.window[window_def::init_sw] != InitState::done;
    if (displaying && colour == window_colour && has_gradient_background(colour)) return;
    fill_background(rectangle, colour);
}

void fill_background(const RECT& rectangle, int colour) {
    if (has_gradient_background(colour)) gradient_fill_rect(rectangle, colour);
    else if (!has_transparent_background(colour))
        FillRect(drawing.current_dc, &rectangle, colour_brush(colour, ColourSide::background));
}

void gradient_fill_rect(const RECT& rectangle, int colour) {
    const ColourDefinition end = gradient_end(colour);
    TRIVERTEX corners[] = {vertex(rectangle.left, rectangle.top, colour_rgb(colour, ColourSide::background)),
                           vertex(rectangle.right, rectangle.bottom, RGB(end.red, end.green, end.blue))};
    GRADIENT_RECT mesh{0, 1};
    GradientFill(drawing.current_dc, corners, 2, &mesh, 1,
                 end.kind == ColourType::gradient_end_vertical ? GRADIENT_FILL_RECT_V : GRADIENT_FILL_RECT_H);
}

} // namespace wyn
