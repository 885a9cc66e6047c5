// The outline around one item of the current panel, or around a block of cells, as the panel editor drives it.
#pragma once

#include "wyn/key_codes.h"

#include <optional>

namespace wyn {

// What an outline may surround besides a field, which goes by its id.
namespace outlined {
inline constexpr int block = 0;
inline constexpr int current_static = -1;
inline constexpr int group = -2;
inline constexpr int repeat = -3;
} // namespace outlined

// Draws the item's outline, or removes the one that is drawn.
void toggle_outline(int item, int group_id = 0);
// False when none was drawn: the user has dropped it with a press outside.
bool remove_outline();
// While the items under a drawn outline are changed, or the window scrolls. Taking it off answers whether the
// current window had one.
bool take_outline_off();
void put_outline_back();
// Presses leave the outline alone until it is next toggled or removed.
void freeze_outline();

// Where the press took hold of the outline.
enum class DragZone {
    none,
    inside,
    outside,
    top_left,
    top,
    top_right,
    right,
    bottom_right,
    bottom,
    bottom_left,
    left,
};

struct ItemPlace {
    int row = 0;
    int col = 0;
    int width = 0; // in tenths of a cell
    int height = 0;

    bool operator==(const ItemPlace&) const = default;
};

// Whether the outline has been carried elsewhere as a whole, rather than sized.
bool drag_moves_item();
// Gives the item the place and size that its outline has reached, and answers them. A group or repeat group
// that changes is left without members.
ItemPlace apply_drag_to_item();

// In panel cells. With DragZone::bottom_right a band has just been drawn, and this is its rectangle; otherwise
// `col` and `row` say how far the block has been moved since the last call.
struct BlockDrag {
    DragZone zone = DragZone::none;
    int col = 0;
    int row = 0;
    int width = 0;
    int height = 0;
};
BlockDrag drag_result_rectangle();

enum class Nudge {
    applied,
    wrong_zone, // the key does not fit the edge that is being dragged
    finished,   // no arrow key, or no outline
};
// As a key: takes the corner of a band straight to the cell.
inline constexpr KeyCode stretch_band_key = 777;
Nudge nudge_by_arrow_key(KeyCode code, int row, int col, int old_row, int old_col);

// Removes a split line that is being dragged, and answers how many pixels it went down.
std::optional<int> end_split_line_drag();

} // namespace wyn
