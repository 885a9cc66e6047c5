#include "controls/fills/fills.h"

#include "controls/fills/pixel_fills.h"
#include "core/panels/current.h"
#include "core/window_table/unit_converters.h"
#include "windows/context/drawing.h"
#include "windows/context/handles.h"
#include "wyn/records/window_def.h"

namespace wyn {
namespace {

int scaled(int layout_pixels, int scale, int steps, Word cell_size) {
    return static_cast<int>(int64_t{layout_pixels} * scale / (steps * std::max<int>(current.window[cell_size], 1)));
}

int device_x(int x) { return scaled(x, cell_scale().x(), CellScale::x_steps, window_def::cell_width); }
int device_y(int y) { return scaled(y, cell_scale().y(), CellScale::y_steps, window_def::cell_height); }

// A pixel larger than it works out, so that rounding leaves nothing uncovered.
RECT device_rectangle(int y, int x, int width, int height) {
    const int left = device_x(x) - column_to_x(current.window[window_def::hor_disp]);
    const int top = device_y(y) - row_to_y(current.window[window_def::vert_disp]);
    return {left, top, left + device_x(width) + 1, top + device_y(height) + 1};
}

} // namespace

void fill_cell_rect(int row, int row_offset, int column, int width, int height, int colour) {
    if (drawing.printing()) return;
    RECT rectangle = cell_rectangle(row, column, width, height);
    OffsetRect(&rectangle, 0, height_to_cy(row_offset));
    fill_pixel_rect(rectangle, colour);
}

void fill_layout_rect(int y, int x, int width, int height, int colour) {
    if (!drawing.printing()) fill_pixel_rect(device_rectangle(y, x, width, height), colour);
}

void invalidate_field_area(int y, int x, int width, int height) {
    const HWND window = window_handle();
    if (!window) return;
    const RECT area = device_rectangle(y, x, width, height);
    InvalidateRect(window, width == whole_window ? nullptr : &area, TRUE);
}

} // namespace wyn
