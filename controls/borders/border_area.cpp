/*
 * Turns a rectangle in cells and a border style into the pixel rectangle that draw_field_border
 * paints in or invalidates. One switch picks the case, and the helpers grow the rectangle, fix its
 * height or build it from the current field's control. Some cases read the current field, repeat
 * group or printing state, so these must be set for the border in hand before the call.
 */
#include "controls/borders/border_area.h"

#include "controls/field_controls/field_control.h"
#include "controls/fills/pixel_fills.h"
#include "controls/printing/printer.h"
#include "core/window_table/unit_converters.h"
#include "core/window_table/window_hooks.h"
#include "windows/context/drawing.h"
#include "windows/context/handles.h"
#include "wyn/records/field_def.h"
#include "wyn/records/repeat_def.h"

namespace wyn {
namespace {

using enum BorderStyle;

RECT grown(RECT area, int left, int top, int right, int bottom) {
    return {area.left - left, area.top - top, area.right + right, area.bottom + bottom};
}

// Frames run through the middle of the cells around their contents.
RECT half_a_cell_larger(const RECT& area) {
    // The left edge lands on the middle of the cell before and the right edge on the middle of the
    // cell after, plus one because GDI leaves out a rectangle's right and bottom edge. A cell 9
    // pixels wide gives 5 on the left and 4 + 1 on the right.
    const int width = column_to_x(1);
    const int height = row_to_y(1);
    return grown(area, width - width / 2, height - height / 2, width / 2 + 1, height / 2 + 1);
}

RECT around_3d_field(const RECT& area, int behind) {
    if (!drawing.printing()) return grown(area, 2, 2, behind, behind);
    return grown(area, printer_x(2), printer_y(2), printer_x(behind), printer_y(behind));
}

RECT with_height(RECT area, int pixels) {
    area.bottom = area.top + pixels;
    return area;
}

// From the field's cell to the corner of the outline.
POINT outline_offset(ControlKind kind, bool thin) {
    if (kind == ControlKind::entry) return {-2, thin ? -2 : -3};
    if (kind != ControlKind::list_box) return {0, 0};
    if (!thin) return {-2, -2};
    return {combo_alignment_height() != 0 ? -1 : -2, -1};
}

RECT control_outline(POINT origin, bool thin) {
    const ControlKind kind = current.field[field_def::ctrl_type];
    RECT control{};
    // An empty area makes draw_field_border draw nothing.
    if (kind == ControlKind::combo_box || !GetWindowRect(field_control_handle(), &control)) return {};
    const int margin = kind == ControlKind::entry || kind == ControlKind::list_box ? 4 : -2;
    const POINT offset = outline_offset(kind, thin);
    // Only the size comes from the control, as GetWindowRect answers in screen coordinates; the
    // position comes from the cell.
    RECT area{0, 0, width_of(control) + margin, height_of(control) + margin};
    OffsetRect(&area, origin.x + offset.x, origin.y + offset.y);
    const bool aligned = thin && current.field[field_def::height] == 0 && combo_alignment_height() != 0;
    return aligned ? with_height(area, combo_alignment_height() + 2) : area;
}

// With the 3-D look, a repeat group's only scroll bar lies inside its frame.
RECT taking_in_lone_scroll_bar(RECT area) {
    const Field vertical = current.panel.field(current.repeat[repeat_def::vert_bar_id]);
    const Field horizontal = current.panel.field(current.repeat[repeat_def::hor_bar_id]);
    if (three_d_mode() == 0 || static_cast<bool>(vertical) == static_cast<bool>(horizontal)) return area;
    const ControlPlace bar = field_control_place(vertical ? vertical : horizontal);
    if (vertical) area.right = bar.x + bar.width + 2;
    else area.bottom = bar.y + bar.height + 2;
    return area;
}

} // namespace

RECT border_area(int row, int column, int width, int height, BorderStyle style) {
    const auto area = [&](int usual_pixels = 0) {
        return cell_rectangle(row, column, width, height != 0 ? height : pixels_as_tenths(usual_pixels));
    };
    // Combo alignment counts only when no height is given.
    const int aligned_height = height == 0 ? combo_alignment_height() : 0;
    switch (style) {
    case old_3d_control:
    case thin_3d_control: return control_outline(cell_origin(row, column), style == thin_3d_control);
    case line:
    case coloured_line:
    case flat_field: return aligned_height != 0 ? with_height(area(), aligned_height) : area(24);
    case flat: return grown(area(), 1, 1, 1, 1);
    case old_3d: return around_3d_field(area(16), 3);
    case thin_3d:
        // On the screen the area starts 2 pixels above the cell, so the added 2 puts its bottom at
        // the aligned height: a cell at 100 with height 21 gives 98 to 121.
        return aligned_height != 0 ? with_height(around_3d_field(area(), 2), aligned_height + 2)
                                   : around_3d_field(area(16), 2);
    // Growing comes first, so that the scroll bar's edge replaces the grown one; the other way
    // round, the frame would run half a cell past the bar.
    case repeat_frame: return taking_in_lone_scroll_bar(half_a_cell_larger(area()));
    case group_frame:
    case flat_group_frame:
    case rounded:
    case flat_rounded:
    case sunken_frame: return half_a_cell_larger(area());
    default: return is_box(style) ? half_a_cell_larger(area()) : area();
    }
}

} // namespace wyn
