/*
 * Stores the mouse position in pixels scaled to the window's cells, with the scrolled distance
 * added, and derives the window cell and the field under the mouse from it.
 */
#include "core/events/event_state.h"
#include "core/panels/current.h"
#include "core/window_table/unit_converters.h"
#include "windows/context/handles.h"
#include "windows/mouse/clicks.h"
#include "windows/mouse/hit_tests.h"
#include "wyn/records/window_def.h"

namespace wyn {

void store_mouse_position(int x, int y) {
    const Window window = current.window;
    const int cell_width = window[window_def::cell_width];
    const int cell_height = window[window_def::cell_height];
    // Scrolled 5 columns with cells 8 wide, 40 is added, so dividing by the cell width later gives
    // a column that counts from the unscrolled start.
    events.last_mouse_x = cell_scale().columns_in(x * cell_width) + cell_width * window[window_def::hor_disp];
    events.last_mouse_y = cell_scale().rows_in(y * cell_height) + cell_height * window[window_def::vert_disp];
}

POINT mouse_window_cell() {
    return {events.last_mouse_x / std::max<int>(current.window[window_def::cell_width], 1),
            events.last_mouse_y / std::max<int>(current.window[window_def::cell_height], 1)};
}

Field field_under_mouse() {
    if (events.capture_held()) return {};
    const POINT cell = mouse_window_cell();
    const int id = field_at_cell(cell.y, cell.x, HitBy::mouse);
    return id != 0 && set_current_field(id) ? current.field : Field{};
}

} // namespace wyn
