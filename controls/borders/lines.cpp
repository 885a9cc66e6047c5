/*
 * Draws lines and box characters through the middle of cells, so that pieces in neighbouring cells
 * join up. Each function converts cells to pixels and hands its end points to draw_polyline, which
 * draws in the current context; a WindowDrawing is therefore held around those calls.
 */
#include "controls/borders/lines.h"

#include "controls/borders/polyline.h"
#include "controls/colours/colour_cache.h"
#include "controls/field_controls/control_state.h"
#include "controls/fills/pixel_fills.h"
#include "core/window_table/unit_converters.h"

namespace wyn {
namespace {

// The arms that reach from the middle of a cell to its edges.
enum Arms : uint8_t { left = 1, right = 2, up = 4, down = 8 };

struct BoxShape {
    uint8_t arms;
    std::array<uint8_t, 4> codes; // single and double lines draw alike
};

// Every other code is a vertical line.
constexpr BoxShape box_shapes[] = {
    {left | down, {183, 184, 187, 191}},
    {right | down, {201, 213, 214, 218}},
    {right | up, {192, 200, 211, 212}},
    {left | up, {188, 189, 190, 217}},
    {left | right | up | down, {197, 206, 215, 216}},
    {left | right | down, {194, 203, 209, 210}},
    {left | right, {196, 205, 220, 223}},
    {left | up | down, {180, 181, 182, 185}},
    {right | up | down, {195, 198, 199, 204}},
    {left | right | up, {193, 202, 207, 208}},
};

// Code 218 stands in the second row and gives right | down, 2 + 8 = 10; code 179 stands in none
// and gives up | down, 12.
uint8_t arms_of(uint8_t code) {
    for (const BoxShape& shape : box_shapes)
        if (std::ranges::count(shape.codes, code) != 0) return shape.arms;
    return up | down;
}

HPEN pen_of(int colour) { return colour_pen(resolve_window_colour(colour), ColourSide::foreground); }

// An etched line has its shadow beside it, `toward_light` away.
void draw_line(POINT from, POINT to, POINT toward_light, int colour, bool etched) {
    const WindowDrawing window;
    // Without the 3-D look an etched line falls back to a plain one in the given colour; with it,
    // that colour is ignored and both strokes use the button edge colours.
    if (!etched || three_d_mode() == 0) return draw_polyline(pen_of(colour), {from, to});
    const auto beside = [&](POINT point) { return POINT{point.x + toward_light.x, point.y + toward_light.y}; };
    draw_polyline(colour_pen(colr::button_edges, ColourSide::background), {beside(from), beside(to)});
    draw_polyline(colour_pen(colr::button_edges, ColourSide::foreground), {from, to});
}

} // namespace

void draw_vertical_line(int row, int column, int height, int colour, bool etched) {
    const POINT cell = cell_origin(row, column);
    const int x = cell.x + column_to_x(1) / 2;
    // The end point is not drawn, so a line that starts where this one ends neither overlaps it
    // nor leaves a gap.
    draw_line({x, cell.y}, {x, cell.y + height_to_cy(height)}, {-1, 0}, colour, etched);
}

void draw_horizontal_line(int row, int column, int width, int colour, bool etched) {
    const POINT cell = cell_origin(row, column);
    const int y = cell.y + row_to_y(1) / 2;
    draw_line({cell.x, y}, {cell.x + width_to_cx(width), y}, {0, -1}, colour, etched);
}

void draw_box_char(int row, int column, uint8_t code, int colour) {
    const WindowDrawing window;
    const POINT cell = cell_origin(row, column);
    const POINT middle{cell.x + column_to_x(1) / 2, cell.y + row_to_y(1) / 2};
    // Each arm ends one pixel outside the cell, because the last point is left out. In a cell at x
    // 80 that is 8 wide, the left arm covers 84 back to 80 and the right arm 84 to 87.
    const std::pair<Arms, POINT> ends[] = {
        {left, {cell.x - 1, middle.y}},
        {right, {cell.x + column_to_x(1), middle.y}},
        {up, {middle.x, cell.y - 1}},
        {down, {middle.x, cell.y + row_to_y(1)}},
    };
    for (const auto& [arm, end] : ends)
        if ((arms_of(code) & arm) != 0) draw_polyline(pen_of(colour), {middle, end});
}

} // namespace wyn
