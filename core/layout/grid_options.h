// The options of a grid panel, which it keeps in its USER-DATA: "rc=500,dw=1,dh=1".
#pragma once

#include <string_view>

namespace wyn {

struct GridOptions {
    int row_count = 100;
    int divider_width = 2; // in pixels
    int divider_height = 2;
    bool header_row = true;
    bool resizable = true;
};

// An option counts wherever it stands in the text. Those that are absent keep the given value.
GridOptions read_grid_options(std::string_view text, GridOptions options);

} // namespace wyn
