// Where the outline of an item lies: a little outside the item and its border.
#include "controls/field_controls/field_control.h"
#include "core/panels/current.h"
#include "core/window_table/unit_converters.h"
#include "windows/context/handles.h"
#include "windows/mouse/outline_state.h"
#include "wyn/records/field_def.h"
#include "wyn/records/group_def.h"
#include "wyn/records/repeat_def.h"
#include "wyn/records/static_def.h"
#include "wyn/records/window_def.h"

namespace wyn {
namespace {

// Pixels between an item and its outline, before any allowance for a border.
constexpr int outline_margin = 2;

// Negative amounts shrink the rectangle.
RECT grown(const RECT& rect, int left_and_top, int right_and_bottom) {
    return {rect.left - left_and_top, rect.top - left_and_top, rect.right + right_and_bottom,
            rect.bottom + right_and_bottom};
}

// Subtracting the origin allows for scrolling: an item in column 12 starts at window column 2 when
// column 10 is leftmost.
RECT rect_around(const ItemPlace& place) {
    const int left = column_to_x(place.col - drag.origin.col);
    const int top = row_to_y(place.row - drag.origin.row);
    return grown({left, top, left + width_to_cx(place.width), top + height_to_cy(place.height)}, outline_margin,
                 outline_margin);
}

int height_or_one_line(int height, bool boxed) {
    // 160 and 240 are 16 and 24 pixels times ten, so the quotient is in tenths of a cell: with
    // cells 20 pixels high, 8 or 12.
    return height != 0 ? height : (boxed ? 240 : 160) / std::max<int>(current.window[window_def::cell_height], 1);
}

bool has_3d_border(const Field& field) {
    return field[field_def::bor_type] == Border::old_3d || field[field_def::bor_type] == Border::thin_3d;
}

RECT rect_around_control(const Field& field, HWND control) {
    const ControlKind kind = field[field_def::ctrl_type];
    RECT rect = window_rect_in(control, drag.window);
    // The outline takes in the open list, whose height the field's HEIGHT gives, and not just the
    // closed control.
    if (kind == ControlKind::combo_box) rect.bottom = rect.top + height_to_cy(field[field_def::height]);
    // Without a 3D border the kind is replaced by `custom`, so that the plain margin of the
    // default case applies.
    switch (has_3d_border(field) ? kind : ControlKind::custom) {
    case ControlKind::entry: return grown(rect, 4, 4);
    case ControlKind::combo_box: return grown(rect, 3, 4);
    case ControlKind::list_box: return grown(rect, 5, 5);
    default: return grown(rect, outline_margin, outline_margin);
    }
}

RECT rect_around_drawn_field(const Field& field) {
    const Border border = field[field_def::bor_type];
    const RECT rect = rect_around({field[field_def::row], field[field_def::col], field[field_def::width],
                                   height_or_one_line(field[field_def::height], border == Border::standard)});
    // These amounts add to the margin already in `rect`: an old 3D border ends up with 4 pixels at
    // the left and top and 5 at the right and bottom.
    return has_3d_border(field) ? grown(rect, 2, border == Border::thin_3d ? 2 : 3) : rect;
}

RECT rect_around_field(const Field& field) {
    const ControlKind kind = field[field_def::ctrl_type];
    const bool drawn = kind == ControlKind::custom || kind == ControlKind::image || kind == ControlKind::subpanel;
    const HWND control = drawn ? nullptr : field_control_handle(field);
    // A field of a kind that normally has a control is also measured from its cells when no
    // control is found.
    const RECT rect = control ? rect_around_control(field, control) : rect_around_drawn_field(field);
    // Takes one pixel back on each side: an entry control with a thin 3D border goes from 4 to 3.
    return field[field_def::bor_type] == Border::thin_3d ? grown(rect, -1, -1) : rect;
}

RECT rect_around_static(const Static& item) {
    return rect_around({item[static_def::row], item[static_def::col], item[static_def::width],
                        height_or_one_line(item[static_def::height], item[static_def::type] == StaticType::aligned)});
}

// Such a border runs through the middle of the cells around the group.
bool is_group_line(Border border) {
    // The border's value is itself a character, looked up in the list of line styles.
    return std::string_view{"abcdeABCDEP"}.find(static_cast<char>(border)) != std::string_view::npos;
}

RECT rect_around_frame(const ItemPlace& place, Border border) {
    const RECT rect = grown(rect_around(place), 0, 1);
    if (border == Border::old_3d) return grown(rect, 2, 2);
    if (border == Border::thin_3d) return grown(rect, 1, 1);
    if (border != Border::standard) return rect;
    const int across = column_to_x(1);
    const int down = row_to_y(1);
    // The standard border lies half a cell outside. In a cell 9 pixels wide, 5 go to the left and
    // 4 to the right, so the two halves make up a whole cell even when the size is odd.
    return {rect.left - (across - across / 2), rect.top - (down - down / 2), rect.right + across / 2,
            rect.bottom + down / 2};
}

RECT rect_around_group(const Group& group) {
    const Border border = group[group_def::bor_type];
    return rect_around_frame(
        {group[group_def::row], group[group_def::col], group[group_def::width], group[group_def::height]},
        is_group_line(border) ? Border::standard : border);
}

RECT rect_around_repeat(const Repeat& repeat) {
    return rect_around_frame(
        {repeat[repeat_def::row], repeat[repeat_def::col], repeat[repeat_def::width], repeat[repeat_def::height]},
        repeat[repeat_def::bor_type]);
}

} // namespace

// `drag.item` and `drag.origin` must be set, and `drag.window` too for a field with a control. A
// block has no item to measure, and its 0 would be looked up as a field id.
RECT item_outline_rect() {
    switch (drag.item) {
    case outlined::current_static: return rect_around_static(drag.static_item);
    case outlined::group: return rect_around_group(current.panel.group(drag.group_id));
    case outlined::repeat: return rect_around_repeat(current.panel.repeat(drag.group_id));
    default: return rect_around_field(current.panel.field(drag.item));
    }
}

DragZone outline_zone(const RECT& outline, POINT point) {
    using enum DragZone;
    constexpr DragZone zones[3][3] = {
        {top_left, top, top_right}, {left, inside, right}, {bottom_left, bottom, bottom_right}};
    // One pixel of tolerance on each side. `PtInRect` leaves out the right and bottom edges, so a
    // point exactly on `outline.right` still counts.
    const RECT reach = grown(outline, 1, 1);
    if (!PtInRect(&reach, point)) return outside;
    // For an outline from 100 to 200, positions up to 102 take the near edge, those from 197 on
    // the far edge and the rest the middle. The near edge is tested first, so it wins where the
    // two overlap in a very small outline.
    const auto third = [](int at, int from, int to) { return at <= from + 2 ? 0 : at >= to - 3 ? 2 : 1; };
    return zones[third(point.y, outline.top, outline.bottom)][third(point.x, outline.left, outline.right)];
}

} // namespace wyn
