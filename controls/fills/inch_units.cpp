#include "controls/fills/inch_units.h"

#include "core/panels/current.h"
#include "wyn/records/window_def.h"

namespace wyn {

CellCount hundredths_inch_to_cells(int width, int height) {
    const auto cells = [](int hundredths, Word cell_size) {
        constexpr int pixels_per_inch = 96;
        return hundredths * pixels_per_inch / (std::max<int>(current.window[cell_size], 1) * 100);
    };
    return {cells(width, window_def::cell_width), cells(height, window_def::cell_height)};
}

} // namespace wyn
