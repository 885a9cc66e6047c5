#include "windows/status_bar/bottom_line.h"

#include "controls/colours/colour_cache.h"
#include "controls/field_controls/control_state.h"
#include "controls/fonts/screen_fonts.h"
#include "core/fonts/fonts.h"
#include "core/panels/current.h"
#include "core/window_table/window_table.h"
#include "windows/context/drawing.h"
#include "windows/context/handles.h"
#include "wyn/records/font_def.h"
#include "wyn/records/panel_def.h"
#include "wyn/records/value_tables.h"
#include "wyn/records/window_def.h"

namespace wyn {
namespace {

constexpr int least_height = 19;
constexpr int text_indent = 8;

bool shows_whole_height(const Window& window) { return window[window_def::height] >= window[window_def::tot_height]; }

bool has_room_for_bottom_line(const Window& window) {
    const Window owner = owner_of(window);
    return shows_whole_height(window) ||
           (window[window_def::bor_type] == WindowBorder::tab && owner && shows_whole_height(owner));
}

void rule(HDC dc, int y, int width, HPEN pen) {
    const SelectedObject selected{dc, pen};
    MoveToEx(dc, 0, y, nullptr);
    LineTo(dc, width, y);
}

void rule_off(HDC dc, const RECT& strip, int colour) {
    const bool engraved = three_d_mode() != 0 && colour == colr::standard;
    if (engraved) colour = colr::button_edges;
    rule(dc, strip.top - 1, strip.right, colour_pen(colour, ColourSide::foreground));
    if (engraved) rule(dc, strip.top - 2, strip.right, colour_pen(colour, ColourSide::background));
}

} // namespace

void paint_bottom_line(bool draw_line, std::string_view text) {
    if (window_handle() == nullptr || drawing.printing() || !has_room_for_bottom_line(current.window)) return;
    const WindowDrawing window;
    const HDC dc = window.dc();
    const SavedDc saved{dc};
    const int colour = current.panel[panel_def::msg_colr];
    RECT strip = client_rect(window_handle());
    strip.top = strip.bottom - std::max<int>(current_font[font_def::height], least_height);

    if (draw_line) rule_off(dc, strip, colour);
    FillRect(dc, &strip, colour_brush(colour, ColourSide::background));
    select_panel_font();
    SetTextColor(dc, colour_rgb(colour, ColourSide::foreground));
    SetBkMode(dc, TRANSPARENT);
    TextOutA(dc, text_indent, strip.top, text.data(), static_cast<int>(text.size()));
}

} // namespace wyn
