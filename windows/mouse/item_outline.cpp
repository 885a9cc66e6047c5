/*
 * Draws, moves and removes the one outline held in `drag`. Drawing inverts pixels, so the same
 * call both shows and erases, and `drag.shown` has to match what is on the screen. `drag.rect` may
 * change only while the outline is off, or after a scroll has been accounted for.
 */
#include "windows/mouse/item_outline.h"

#include "controls/mouse/mouse_shapes.h"
#include "core/panels/current.h"
#include "core/window_table/unit_converters.h"
#include "windows/context/handles.h"
#include "windows/mouse/drag_tracking.h"
#include "windows/mouse/inverting_pen.h"
#include "windows/mouse/outline_state.h"
#include "windows/mouse/split_line.h"
#include "wyn/records/panel_def.h"
#include "wyn/records/value_tables.h"
#include "wyn/records/window_def.h"

namespace wyn {
namespace {

void invert_outline(HDC dc) {
    const InvertingPen pen{dc};
    Rectangle(dc, drag.rect.left, drag.rect.top, drag.rect.right, drag.rect.bottom);
}

void invert_outline() {
    // The window may have been destroyed since the outline was drawn in it.
    if (IsWindow(drag.window)) invert_outline(WindowDc{drag.window}.get());
}

bool drawn_in_current_window() { return drag.shown == OutlineShown::drawn && is_current_window(drag.window); }

// Shifts the outline and the recorded press by the distance scrolled, so that a drag goes on from
// the same items. If the origin goes from row 3 to row 5 with rows 16 pixels high, dy is 48 - 80 =
// -32 and the cells lose 2 rows.
void follow_scrolling() {
    const PanelCell before = std::exchange(drag.origin, visible_origin());
    const int dx = column_to_x(before.col) - column_to_x(drag.origin.col);
    const int dy = row_to_y(before.row) - row_to_y(drag.origin.row);
    OffsetRect(&drag.rect, dx, dy);
    OffsetRect(&drag.rect_at_press, dx, dy);
    for (DragPoint* point : {&drag.press, &drag.reached}) {
        point->pixel = {point->pixel.x + dx, point->pixel.y + dy};
        point->cell.row += before.row - drag.origin.row;
        point->cell.col += before.col - drag.origin.col;
    }
}

} // namespace

PanelCell visible_origin() {
    return {current.window[window_def::vert_disp] - current.panel[panel_def::row],
            current.window[window_def::hor_disp] - current.panel[panel_def::col]};
}

void show_outline_at(const RECT& rect) {
    // The old outline must be inverted before `drag.rect` changes, or its pixels would stay
    // behind.
    if (drag.shown == OutlineShown::drawn) invert_outline();
    drag.rect = rect;
    invert_outline();
    drag.shown = OutlineShown::drawn;
}

void toggle_outline(int item, int group_id) {
    if (remove_outline()) return;
    // Every member not named here falls back to its default, which forgets the last press and
    // zone. The rectangle is kept because a block is drawn from it. `item_outline_rect` reads the
    // new values, so this has to come first.
    drag = {.window = window_handle(),
            .rect = drag.rect,
            .origin = visible_origin(),
            .item = item,
            .group_id = group_id,
            .static_item = current.static_item};
    show_outline_at(item == outlined::block ? drag.rect : item_outline_rect());
}

bool remove_outline() {
    drag.frozen = false;
    if (drag.shown != OutlineShown::drawn) return false;
    invert_outline();
    drag.shown = OutlineShown::no;
    if (std::exchange(drag.hover_zone, DragZone::none) != DragZone::none)
        set_mouse_shape(static_cast<int>(MouseShape::arrow));
    return true;
}

void freeze_outline() { drag.frozen = drag.shown == OutlineShown::drawn; }

void draw_outline(HDC dc) {
    if (drawn_in_current_window()) invert_outline(dc);
}

bool take_outline_off() {
    if (!drawn_in_current_window()) return false;
    invert_outline();
    drag.shown = OutlineShown::taken_off;
    return true;
}

void put_outline_back() {
    if (drag.shown != OutlineShown::taken_off) return;
    // The state is still `taken_off` here, so `show_outline_at` skips the erasing and draws once.
    follow_scrolling();
    show_outline_at(drag.rect);
}

void reset_drag_tracking() {
    drag.reset();
    reset_split_line();
}

} // namespace wyn
