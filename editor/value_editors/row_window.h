// The small window that opens beside a row of the property grid.
#pragma once

namespace wyn::editor {

struct GridRow {
    int index = 0; // in the grid, from 0
    int screen_row = 0;
    int visible_rows = 0;
};

} // namespace wyn::editor
