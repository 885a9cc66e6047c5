#include "controls/borders/field_border.h"

#include "controls/borders/border_area.h"
#include "controls/borders/polyline.h"
#include "controls/colours/colour_cache.h"
#include "controls/field_controls/control_state.h"
#include "controls/fills/pixel_fills.h"
#include "controls/fonts/screen_fonts.h"
#include "controls/printing/printer.h"
#include "controls/printing/printer_font.h"
#include "controls/text/text_measure.h"
#include "controls/text/wide_text.h"
#include "core/panels/current.h"
#include "core/text/text.h"
#include "core/window_table/unit_converters.h"
#include "windows/context/handles.h"
#include "wyn/records/group_def.h"
#include "wyn/records/panel_def.h"
#include "wyn/records/window_def.h"

namespace wyn {
namespace {

using enum BorderStyle;

HPEN black() { return colour_pen(colr::of_window, ColourSide::foreground); }
HPEN white() { return colour_pen(colr::white_on_grey, ColourSide::foreground); }
HPEN grey() { return colour_pen(colr::white_on_grey, ColourSide::background); }
HPEN highlight() { return colour_pen(colr::button_edges, ColourSide::foreground); }
HPEN shadow() { return colour_pen(colr::button_edges, ColourSide::background); }
HPEN face() { return colour_pen(colr::button, ColourSide::background); }
HPEN themed() { return themed_border_pen(window_handle()); }
HPEN own_or_black(int colour) {
    return colour != colr::standard ? colour_pen(colour, ColourSide::foreground) : black();
}

RECT inset(RECT area, int pixels) {
    InflateRect(&area, -pixels, -pixels);
    return area;
}

// No colour leaves what is there.
void fill_interior(const RECT& area, int colour) {
    if (colour != colr::standard) fill_background(area, colour);
}

// A frame is filled with the colour's brush; a gradient is for the rounded frames and the insides alone.
void draw_frame(const RECT& area, HPEN pen, int colour) {
    const SelectedObject selected_pen{drawing.current_dc, pen};
    const SelectedObject brush{drawing.current_dc,
                               colour != colr::standard ? colour_brush(colour, ColourSide::background) : null_brush()};
    Rectangle(drawing.current_dc, area.left, area.top, area.right, area.bottom);
}

void draw_rounded_frame(const RECT& area, HPEN pen, int colour) {
    const HDC dc = drawing.current_dc;
    const int diameter = width_to_cx(100 / std::max<int>(current.window[window_def::cell_width], 1));
    const SavedDc saved{dc};
    // Regions are in device units, which differ by the page's origin when printing.
    POINT origin{};
    GetViewportOrgEx(dc, &origin);
    const OwnedRegion shape{
        CreateRoundRectRgn(area.left, area.top, area.right + 1, area.bottom + 1, diameter, diameter)};
    OffsetRgn(shape.get(), origin.x, origin.y);
    ExtSelectClipRgn(dc, shape.get(), RGN_AND);
    const bool gradient = colour != colr::standard && has_gradient_background(colour);
    if (gradient) gradient_fill_rect(area, colour);
    SelectObject(dc, pen);
    SelectObject(dc,
                 colour == colr::standard || gradient ? null_brush() : colour_brush(colour, ColourSide::background));
    RoundRect(dc, area.left, area.top, area.right, area.bottom, diameter, diameter);
}

// The left and top side of the area, stopping `short_by` pixels before its right edge.
void upper_edge(HPEN pen, const RECT& area, int short_by) {
    draw_polyline(pen, {{area.left, area.bottom - 1}, {area.left, area.top}, {area.right - short_by, area.top}});
}

// The bottom and right side of the area, stopping `short_by` pixels before its top.
void lower_edge(HPEN pen, const RECT& area, int short_by) {
    draw_polyline(
        pen,
        {{area.left, area.bottom - 1}, {area.right - 1, area.bottom - 1}, {area.right - 1, area.top - 1 + short_by}});
}

// The lower edge has the two corners where they meet.
void draw_bevel(const RECT& area, HPEN upper, HPEN lower) {
    upper_edge(upper, area, 1);
    lower_edge(lower, area, 0);
}

void draw_double_bevel(const RECT& area, HPEN upper, HPEN lower, HPEN inner_upper, HPEN inner_lower, int colour) {
    fill_interior(inset(area, 1), colour);
    draw_bevel(area, upper, lower);
    draw_bevel(inset(area, 1), inner_upper, inner_lower);
}

// A black frame with a bevel inside, whose upper edge has the top right corner.
void draw_old_3d(const RECT& area, HPEN upper, HPEN lower, int colour) {
    draw_frame(area, black(), colour);
    upper_edge(upper, inset(area, 1), 0);
    lower_edge(lower, inset(area, 1), 1);
}

// A frame of the first pen, and its echo in the second one pixel further right and down.
void draw_etched(const RECT& area, HPEN first, HPEN second, int colour) {
    // A printer's pens are several dots wide: any closer, and the second line would wipe out the first.
    const int line = printer_line_width();
    const RECT frame{area.left, area.top, area.right - line, area.bottom - line};
    draw_frame(frame, first, colour);
    upper_edge(second, inset(frame, line), 0);
    lower_edge(second, area, 0);
}

// The thick forms have a third line, in the shadow colour, between the two. Their first edge is drawn before the
// frame, whose colour fills over the part of it that lies inside: a coloured box loses that edge's lower and
// right line.
void draw_thick_engraved(const RECT& area, int colour) {
    const RECT inner = inset(area, 2);
    upper_edge(black(), area, 1);
    lower_edge(black(), inner, 0);
    draw_frame(inset(area, 1), shadow(), colour);
    upper_edge(highlight(), {inner.left, inner.top, inner.right, inner.bottom - 1}, 1);
    lower_edge(highlight(), area, 0);
}

void draw_thick_rimmed(const RECT& area, int colour) {
    upper_edge(highlight(), {area.left, area.top, area.right, area.bottom - 1}, 1);
    lower_edge(highlight(), inset(area, 2), 0);
    draw_frame(inset(area, 1), shadow(), colour);
    upper_edge(black(), inset(area, 2), 0);
    lower_edge(black(), {area.left + 1, area.top, area.right, area.bottom}, 1);
}

void paint_border(const RECT& area, BorderStyle style, int colour) {
    switch (style) {
    case none: return fill_interior(area, colour);
    case coloured_line: return draw_frame(area, own_or_black(colour), colr::standard);
    case flat:
    case flat_field:
    case flat_group_frame: return draw_frame(area, themed(), colour);
    case rounded: return draw_rounded_frame(area, own_or_black(colour), colour);
    case flat_rounded: return draw_rounded_frame(area, themed(), colour);
    case old_3d: return draw_old_3d(area, grey(), white(), colour);
    case old_3d_control: return draw_old_3d(area, shadow(), highlight(), colour);
    case thin_3d:
    case thin_3d_control: fill_interior(inset(area, 1), colour); return draw_bevel(inset(area, 1), black(), white());
    case sunken_frame: return draw_double_bevel(area, shadow(), highlight(), black(), face(), colour);
    case line_box: return draw_frame(area, own_or_black(colour), colour);
    case thick_box:
        draw_frame(area, own_or_black(colour), colour);
        return draw_bevel(inset(area, 1), own_or_black(colour), own_or_black(colour));
    case raised_box:
    case thick_raised_box: return draw_double_bevel(area, highlight(), shadow(), highlight(), shadow(), colour);
    case lowered_box:
    case thick_lowered_box: return draw_double_bevel(area, shadow(), highlight(), shadow(), highlight(), colour);
    case engraved_box: return draw_etched(area, shadow(), highlight(), colour);
    case rimmed_box: return draw_etched(area, highlight(), shadow(), colour);
    case thick_engraved_box: return draw_thick_engraved(area, colour);
    case thick_rimmed_box: return draw_thick_rimmed(area, colour);
    default: return draw_frame(area, black(), colour);
    }
}

BorderStyle in_3d_look(BorderStyle style) {
    if (style == line || style == repeat_frame) return sunken_frame;
    return style == group_frame ? engraved_box : style;
}

// The forms editor outlines the page with a group that is not part of the form.
bool is_page_outline_on_paper(BorderStyle style) {
    constexpr int page_outline_id = 999;
    return style == group_frame && current.group[group_def::id] == page_outline_id &&
           (drawing.printing() || current.window[window_def::name] == Name{"$$DLKPVW"});
}

void invalidate(const RECT& area) {
    if (const HWND window = window_handle()) InvalidateRect(window, &area, TRUE);
}

// From the top of the group's first row to the top of its caption.
int caption_offset(BorderStyle style, int text_height) {
    if (current.group[group_def::title_in_border]) return row_to_y(1) / 2 - row_to_y(1) - text_height / 2;
    if (is_box(style)) return current.group[group_def::shift_title_up] ? 1 - text_height / 2 : 0;
    return -(text_height + (style == old_3d ? 2 : 1));
}

int caption_colour(int colour) {
    if (colour == colr::standard) colour = current.panel[panel_def::colr];
    return has_transparent_background(colour) ? current.window[window_def::colr] : resolve_window_colour(colour);
}

} // namespace

void draw_field_border(int row, int column, int width, int height, BorderStyle style, BorderStyle erase_style,
                       int colour) {
    if (style == none && (erase_style != none || colour == colr::standard))
        return invalidate(border_area(row, column, width, height, erase_style));
    const RECT area = border_area(row, column, width, height, style);
    if (IsRectEmpty(&area) || is_page_outline_on_paper(style)) return;
    const WindowDrawing window;
    paint_border(area, three_d_mode() != 0 ? in_3d_look(style) : style, colour);
}

void draw_frame_caption(int row, int column, std::string_view text, BorderStyle style, BorderStyle erase_style,
                        int colour) {
    const WindowDrawing window;
    constexpr int indent = 8;
    constexpr int margin = 2;
    const PrinterFont printer_font;
    select_panel_font();
    const std::wstring caption = to_wide(trimmed(text));
    const PixelExtent extent = text_extent(caption);
    const POINT cell = cell_origin(row, column);
    const int x = cell.x + column_to_x(1) / 2 - column_to_x(1) + indent;
    const int y = cell.y + caption_offset(style != none ? style : erase_style, extent.height);
    const RECT area{x, y, x + extent.width + 2 * margin, y + extent.height};
    if (style == none) return invalidate(area);

    colour = caption_colour(colour);
    SetTextColor(window.dc(), colour_rgb(colour, ColourSide::foreground));
    SetBkColor(window.dc(), colour_rgb(colour, ColourSide::background));
    ExtTextOutW(window.dc(), x + margin, y, ETO_OPAQUE | ETO_CLIPPED, &area, caption.data(),
                static_cast<UINT>(caption.size()), nullptr);
}

} // namespace wyn
