// Painting the current window's panels into a caller's device context, with the screen's own painters.
#pragma once

#include <windows.h>

namespace wyn {

struct PrintPanelRequest {
    struct Origin {
        int row = 0;
        int col = 0;
    };

    HDC dc = nullptr;
    HDC reference_dc = nullptr; // on which screen fonts are measured
    Origin origin;
};

// The window is one that the caller keeps for printing: it is left with the printer's cell sizes and without a
// Windows window, and the panel stays at the origin.
void print_panel_to_dc(const PrintPanelRequest& request);

} // namespace wyn
