// The outline follows the mouse and the arrow keys: by whole cells when it is moved, by tenths when it is sized.
#include "windows/mouse/drag_tracking.h"

#include "controls/mouse/mouse_shapes.h"
#include "core/events/event_state.h"
#include "core/panels/current.h"
#include "core/window_table/unit_converters.h"
#include "windows/context/handles.h"
#include "windows/mouse/outline_state.h"
#include "windows/mouse/split_line.h"
#include "wyn/records/value_tables.h"
#include "wyn/records/window_def.h"

namespace wyn {
namespace {

// A band starts once the mouse is this many pixels right of the press, or below it.
constexpr int band_threshold = 5;
constexpr int band_margin = 2;
// Pixels. A sizing step that would make the outline narrower or lower than this is refused.
constexpr int least_outline_size = 5;

// Both forms are kept because moving compares cells while sizing measures pixels.
DragPoint drag_point(POINT pixel) {
    return {pixel, {cell_scale().rows_covering(pixel.y), cell_scale().columns_covering(pixel.x)}};
}

constexpr MouseShape shape_over(DragZone zone) {
    switch (zone) {
    case DragZone::top_left: return MouseShape::top_left;
    case DragZone::top: return MouseShape::top;
    case DragZone::top_right: return MouseShape::top_right;
    case DragZone::right: return MouseShape::right;
    case DragZone::bottom_right: return MouseShape::bottom_right;
    case DragZone::bottom: return MouseShape::bottom;
    case DragZone::bottom_left: return MouseShape::bottom_left;
    case DragZone::left: return MouseShape::left;
    default: return MouseShape::arrow;
    }
}

void hover_over(DragZone zone) {
    // The pointer shape is set only when the zone changes, not at each mouse move.
    if (std::exchange(drag.hover_zone, zone) != zone) set_mouse_shape(static_cast<int>(shape_over(zone)));
}

// Press and reached point start out equal, so that a hold without movement gives no change. The
// rectangle at the press is what later sizing starts from.
void take_hold(POINT point, DragZone zone) {
    drag.origin = visible_origin();
    drag.press = drag.reached = drag_point(point);
    drag.rect_at_press = drag.rect;
    drag.zone = zone;
}

// The band's corner goes on from where it starts, as if it had been taken hold of there.
void start_band(POINT corner) {
    // A press at (100, 50) with the corner at (110, 60) gives a starting rectangle from (98, 48)
    // to (102, 52) and an outline from (98, 48) to (112, 62). The press itself is kept, so further
    // sizing adds its distance to the small rectangle.
    const POINT press = drag.press.pixel;
    drag.window = window_handle();
    drag.item = outlined::block;
    drag.zone = DragZone::bottom_right;
    // The press has been used up; without this, it could start another band.
    drag.press_recorded = false;
    drag.reached = drag_point(corner);
    drag.rect_at_press = {press.x - band_margin, press.y - band_margin, press.x + band_margin, press.y + band_margin};
    show_outline_at({drag.rect_at_press.left, drag.rect_at_press.top, corner.x + band_margin, corner.y + band_margin});
}

bool starts_band(POINT point, bool button_down) {
    return drag.press_recorded && button_down && events.capture_state == CaptureState::dragging &&
           (point.x - drag.press.pixel.x >= band_threshold || point.y - drag.press.pixel.y >= band_threshold);
}

// The keys size from the cursor, which may be far from the edge: the right and the bottom edge can go on
// shrinking when that point has left the window.
POINT kept_in_window(POINT point) {
    // The far limits are the last pixels inside the window, hence the -1.
    if (drag.zone != DragZone::right) point.x = std::max<LONG>(point.x, 0);
    if (drag.zone != DragZone::bottom) point.y = std::max<LONG>(point.y, 0);
    return {std::min<LONG>(point.x, column_to_x(current.window[window_def::width]) - 1),
            std::min<LONG>(point.y, row_to_y(current.window[window_def::height]) - 1)};
}

void move_outline(POINT point) {
    const DragPoint next = drag_point(point);
    // The distance is taken between the pixel positions of the two cells, so the outline moves
    // from cell to cell. In columns 8 pixels wide, going from column 3 to 5 shifts it by 16; a
    // move within one cell does nothing.
    const int dx = column_to_x(next.cell.col) - column_to_x(drag.reached.cell.col);
    const int dy = row_to_y(next.cell.row) - row_to_y(drag.reached.cell.row);
    if (dx == 0 && dy == 0) return;
    drag.reached = next;
    show_outline_at({drag.rect.left + dx, drag.rect.top + dy, drag.rect.right + dx, drag.rect.bottom + dy});
}

int tenths_right(int x) { return cell_scale().width_tenths_in(x - drag.press.pixel.x); }
int tenths_down(int y) { return cell_scale().height_tenths_in(y - drag.press.pixel.y); }

// A single edge lets go of a mouse that slips off its ends.
bool stays_on_edge(DraggedEdges edges, POINT point) {
    if (drag.by_keyboard || (edges.horizontal() && edges.vertical())) return true;
    // For a top or bottom edge the mouse has to stay between the sides: with a rectangle from 10
    // to 50, x may run from 12 to 47.
    return edges.vertical() ? point.x >= drag.rect.left + 2 && point.x <= drag.rect.right - 3
                            : point.y >= drag.rect.top + 2 && point.y <= drag.rect.bottom - 3;
}

// Measured from the press, so that many small steps add up to as much as one long one.
void size_outline(POINT point) {
    const DraggedEdges edges = edges_of(drag.zone);
    if (!stays_on_edge(edges, point)) return;
    // The bottom-right corner, which also draws a band, is not let up to the top edge.
    if (drag.zone == DragZone::bottom_right && point.y < drag.rect.top + least_outline_size) return;
    // Going from pixels to tenths and back lets the outline show only sizes that can be stored in
    // a record.
    const int dx = width_to_cx(tenths_right(point.x));
    const int dy = height_to_cy(tenths_down(point.y));
    RECT rect = drag.rect_at_press;
    if (edges.left) rect.left += dx;
    if (edges.right) rect.right += dx;
    if (edges.top) rect.top += dy;
    if (edges.bottom) rect.bottom += dy;
    // A refused step also leaves the reached point alone, so the result matches the last outline
    // that was shown.
    if (edges.horizontal() && width_of(rect) < least_outline_size) return;
    if (edges.vertical() && height_of(rect) < least_outline_size) return;
    // Recorded even when the rectangle comes out the same, so that the next arrow key goes on from
    // this point.
    drag.reached = drag_point(point);
    if (!EqualRect(&rect, &drag.rect)) show_outline_at(rect);
}

// Plain arrows move the outline, those with Ctrl pull at the edge they point to, and the stretch
// key works on the corner of a band.
constexpr DragZone zone_of_key(KeyCode code) {
    switch (code) {
    case key::up:
    case key::down:
    case key::left:
    case key::right: return DragZone::inside;
    case key::ctrl_up: return DragZone::top;
    case key::ctrl_down: return DragZone::bottom;
    case key::ctrl_left: return DragZone::left;
    case key::ctrl_right: return DragZone::right;
    case stretch_band_key: return DragZone::bottom_right;
    default: return DragZone::none;
    }
}

POINT point_of_cell(int row, int col) {
    // The cell counts from the panel's start and the pixels from the visible part: row 30 is row
    // 10 of the window when row 20 is the first one visible.
    const PanelCell origin = visible_origin();
    return {column_to_x(col - origin.col), row_to_y(row - origin.row)};
}

// The nearest pixel in that direction at which the size is another.
LONG next_tenth(int (*tenths)(int), LONG from, int direction) {
    // A single pixel may be less than a tenth. With 2 pixels to a tenth, rounded down, going right
    // from pixel 4 passes 5, which is still 2 tenths, and stops at 6.
    LONG to = from + direction;
    while (tenths(to) == tenths(from)) to += direction;
    return to;
}

// False when the key has no meaning for the outline that is showing.
bool take_hold_by_key(DragZone wanted, POINT point) {
    const bool has_outline = drag.shown == OutlineShown::drawn;
    // A hold by the keyboard goes on even if this key wants another zone; the callers decide
    // whether the two fit together.
    if (has_outline && drag.by_keyboard && drag.zone != DragZone::none) return true;
    if (has_outline && drag.item == outlined::block && wanted != DragZone::inside) return false;
    // Without an outline there is nothing to move, but a sizing key may draw a new band.
    if (!has_outline && wanted == DragZone::inside) return false;
    take_hold(point, wanted);
    drag.by_keyboard = true;
    // The band runs from 2 pixels before the point to 6 right of it and 7 below it, so 8 by 9
    // pixels, which is above the least outline size.
    if (!has_outline) start_band({point.x + band_threshold - 1, point.y + band_threshold});
    return true;
}

Nudge size_by_one_tenth(DraggedEdges of_key) {
    const DraggedEdges held = edges_of(drag.zone);
    // Only the direction has to agree, not the edge: Ctrl+Left also works on a held right edge and
    // makes the outline narrower, while Ctrl+Up does not apply to it.
    if (!(of_key.horizontal() ? held.horizontal() : held.vertical())) return Nudge::wrong_zone;
    // Steps go on from the last accepted point, so that repeated keys add up.
    POINT point = drag.reached.pixel;
    if (of_key.horizontal()) point.x = next_tenth(tenths_right, point.x, of_key.right ? 1 : -1);
    else point.y = next_tenth(tenths_down, point.y, of_key.bottom ? 1 : -1);
    size_outline(kept_in_window(point));
    return Nudge::applied;
}

} // namespace

// With no outline, the press is only noted, and a band starts when the mouse has gone far enough;
// a press on the split line is taken by that instead. With an outline, the press takes hold of the
// zone it hits. One outside removes the outline and, as press_recorded stays false, does not also
// start a band.
void start_drag_press(POINT point) {
    drag.press_recorded = false;
    if (drag.shown == OutlineShown::no) {
        if (events.capture_state != CaptureState::dragging || start_split_line_drag(point.y)) return;
        take_hold(point, DragZone::none);
        drag.press_recorded = true;
    } else if (events.capture_held() && !drag.frozen) {
        const DragZone zone = outline_zone(drag.rect, point);
        if (zone == DragZone::outside) remove_outline();
        take_hold(point, zone == DragZone::outside      ? DragZone::none
                         : drag.item == outlined::block ? DragZone::inside
                                                        : zone);
    }
    // From here on the mouse leads, and the rule about slipping off an edge applies again.
    drag.by_keyboard = false;
}

void track_mouse(POINT point, bool button_down) {
    if (drag.shown == OutlineShown::no) {
        if (starts_band(point, button_down)) start_band(kept_in_window(point));
        else track_split_line(point.y, button_down);
    } else if (!events.capture_held()) {
        // Without the capture nothing is being dragged, so the pointer goes back to an arrow and a
        // split line drag ends.
        hover_over(DragZone::none);
        end_split_line_drag();
    } else if (drag.zone == DragZone::none) {
        // Nothing is held yet, so the pointer only shows what a press would take hold of. A block
        // can be moved but not sized by its edges, so it gets no such hint.
        if (drag.item != outlined::block) hover_over(outline_zone(drag.rect, point));
    } else if (button_down && !drag.frozen) {
        if (drag.zone == DragZone::inside) move_outline(kept_in_window(point));
        else size_outline(kept_in_window(point));
    }
}

// Takes the cursor's cell before and after the key. The hold begins at the old cell, so that this
// key already counts as the first step.
Nudge nudge_by_arrow_key(KeyCode code, int row, int col, int old_row, int old_col) {
    const DragZone wanted = zone_of_key(code);
    if (wanted == DragZone::none || !take_hold_by_key(wanted, point_of_cell(old_row, old_col))) return Nudge::finished;
    // Ctrl with an arrow sizes by a tenth and ignores the new cell; the stretch key pulls the
    // corner to that cell.
    if (wanted != DragZone::inside && code != stretch_band_key) return size_by_one_tenth(edges_of(wanted));
    // An arrow cannot move an outline that is held by an edge or a corner.
    if (wanted != drag.zone) return Nudge::wrong_zone;
    if (wanted == DragZone::inside) move_outline(point_of_cell(row, col));
    else size_outline(kept_in_window(point_of_cell(row, col)));
    return Nudge::applied;
}

BlockDrag drag_result_rectangle() {
    // A block that is not held has nothing to report.
    if (drag.shown == OutlineShown::no || drag.item != outlined::block || drag.zone == DragZone::none) return {};
    const PanelCell from = drag.press.cell;
    const int across = drag.reached.cell.col - from.col;
    const int down = drag.reached.cell.row - from.row;
    // A finished band is reported once, since its zone is cleared on the way out. Both end cells
    // count: from column 3 to column 7 it is 5 wide, and with 10 columns scrolled away it starts
    // at panel column 13.
    if (drag.zone == DragZone::bottom_right)
        return {std::exchange(drag.zone, DragZone::none), from.col + drag.origin.col, from.row + drag.origin.row,
                across + 1, down + 1};
    // The next call then reports only the movement made since this one. For a moved block, col and
    // row hold a distance, not a place.
    drag.press = drag.reached;
    return {.zone = drag.zone, .col = across, .row = down};
}

} // namespace wyn
