#include "core/window_table/unit_converters.h"

#include "core/panels/current.h"
#include "wyn/records/window_def.h"

namespace wyn {

CellScale cell_scale(const Window& window) {
    // A window without a screen is never sized, yet the texts of the panels defined in it are measured.
    if (window[window_def::x_scale] == 0)
        return {window[window_def::cell_width] * CellScale::x_steps,
                window[window_def::cell_height] * CellScale::y_steps};
    return {window[window_def::x_scale], window[window_def::y_scale]};
}

CellScale cell_scale() { return cell_scale(current.window); }

constinit UnitConverters unit_converters{
    [](int cells) { return cell_scale().column_to_x(cells); },
    [](int cells) { return cell_scale().row_to_y(cells); },
    [](int tenths) { return cell_scale().width_to_cx(tenths); },
    [](int tenths) { return cell_scale().height_to_cy(tenths); },
};

} // namespace wyn
