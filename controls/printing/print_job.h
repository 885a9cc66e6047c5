// What holds while one panel is printed.
#pragma once

#include "core/window_table/cell_scale.h"
#include "core/window_table/unit_converters.h"

#include <windows.h>

namespace wyn {

// Values of drawing.print_mode.
inline constexpr int printing_panel = 1;
inline constexpr int creating_printer_font = 2;

struct PrintJob {
    HDC reference_dc = nullptr;
    HRGN page_clip = nullptr;
    CellScale design_cell{1, 1};
    // Every height is stretched by corrected_height / base_height.
    int base_height = 1;
    int corrected_height = 1;
    UnitConverters screen_converters{};
};

inline PrintJob print_job;

} // namespace wyn
