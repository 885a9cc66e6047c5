// What lies at a cell of the current panel.
#pragma once

#include "core/panels/panel.h"

#include <optional>

namespace wyn {

struct PanelCell {
    int row = 0;
    int col = 0;
};

// Where the mouse last was. The rounding matters left of the window and above it.
enum class Rounding { toward_zero, down };
PanelCell mouse_panel_cell(Rounding rounding = Rounding::toward_zero);

enum class HitBy {
    cursor, // whole cells
    mouse,  // also where inside its cell the mouse is; hidden fields are not hit
};

// Whether the current field covers the panel cell.
bool cell_in_field(int row, int col, HitBy by);
bool mouse_in_field();
// The field's id, or 0; the field found is made current. The mouse gives window cells, the cursor panel cells.
int field_at_cell(int row, int col, HitBy by);

// ROW and COL of the static that covers the window cell.
std::optional<PanelCell> static_at_cell(int row, int col);

enum class GroupKind { any, selection, plain };
// The id of the one that covers the panel cell, which is made current; or 0.
int group_at_cell(int row, int col, GroupKind kind);
int repeat_at_cell(int row, int col);
// With so many cells added on each side.
bool repeat_covers(const Repeat& repeat, int row, int col, int margin = 0);

} // namespace wyn
