// What holds while one panel is printed.
#pragma once

#include "core/window_table/cell_scale.h"
#include "core/window_table/unit_converters.h"

#include <windows.h>

namespace wyn {

struct PrintJob {
    HDC reference_dc = nullptr;
    CellScale design_cell{1, 1};
    // Every height is stretched by corrected_height / base_height.
    int base_height = 1;
    int corrected_height = 1;
    UnitConverters screen_converters{};
};

inline PrintJob print_job;

} // namespace wyn
