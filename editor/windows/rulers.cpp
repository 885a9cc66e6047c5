/*
 * Draws two inch rulers for an owner window, one horizontal and one vertical, each a window of its
 * own filled with static lines and numbers. For each entry of the table, the ruler window is
 * opened and given an empty panel, then the marks of every inch are added, and last it is
 * displayed. The table says which item of a static runs along the ruler and which across it, so
 * the same code draws both directions.
 */
#include "editor/windows/rulers.h"

#include "core/api/call_api_function.h"
#include "editor/windows/editor_windows.h"
#include "wyn/records/static_def.h"
#include "wyn/records/value_tables.h"

#include <string>

namespace wyn::editor {
namespace {

// In pixels, which are a ruler's cells.
constexpr int ruler_start = 12;
constexpr int ruler_length = 2000;
constexpr int ruler_breadth = 10;
constexpr int inch = 96;
constexpr int first_tick = 21;
// The last inch starts at 21 + 19 * 96 = 1845 and its number at about 1913, inside the length of
// 2000; more inches need a longer ruler.
constexpr int inch_count = 20;

struct Tick {
    int along; // from the first tick of its inch
    int across;
    int length;
};
// Quarters of an inch, 24 pixels apart, with the longest at the half. The place of the fourth, at
// 72, is taken by the number. In each tick across plus length is 10, the ruler's breadth, so all
// end at the same edge.
constexpr Tick ticks[] = {{0, 6, 4}, {24, 2, 8}, {48, 6, 4}};

struct Ruler {
    Name window;
    bool horizontal;
    int number_along;
    // The items of a static, as the ruler runs.
    Word along, across, extent_across;
    uint8_t tick_character;
};
constexpr Ruler rulers[] = {
    {window_name::horizontal_ruler, true, 68, static_def::col, static_def::row, static_def::height,
     line_char::vertical},
    {window_name::vertical_ruler, false, 65, static_def::row, static_def::col, static_def::width,
     line_char::horizontal},
};

void open_ruler_window(const Ruler& ruler, Name owner) {
    const int width = ruler.horizontal ? ruler_length : ruler_breadth;
    const int height = ruler.horizontal ? ruler_breadth : ruler_length;
    const RecordBuffer window = new_window_def(ruler.window);
    window.set(window_def::ownr_id, read_window_def(owner)[window_def::window_id]);
    window.set(ruler.horizontal ? window_def::col : window_def::row, ruler_start);
    window.set(window_def::width, width);
    window.set(window_def::height, height);
    // Cells of one pixel let the marks be placed in pixels.
    window.set(window_def::cell_width, 1);
    window.set(window_def::cell_height, 1);
    window.set(window_def::bor_type, WindowBorder::none);
    window.set(window_def::sbar_sw, ScrollBars::none);
    window.set(window_def::use_3d_effects, true);
    window.set(window_def::position_in_pixels, true);
    window.set(window_def::outside_split_layout, true);
    call_api_function(Function::open_window, window);
    set_empty_panel(ruler.window, width, height);
}

RecordBuffer ruler_static(const Ruler& ruler, int along, int across, std::string_view text) {
    RecordBuffer mark{static_def::layout};
    mark.assign(static_def::text, text);
    mark.set(ruler.along, along);
    mark.set(ruler.across, across);
    return mark;
}

void mark_inch(const Ruler& ruler, int number) {
    const int start = first_tick + (number - 1) * inch;
    for (const Tick& tick : ticks) {
        const RecordBuffer line = ruler_static(ruler, start + tick.along, tick.across,
                                               std::string(1, static_cast<char>(ruler.tick_character)));
        line.set(static_def::type, StaticType::line);
        // Extents are given in tenths of a cell: a tick of 8 pixels becomes 80.
        line.set(ruler.extent_across, tick.length * 10);
        call_api_function(Function::set_static_def, line);
    }
    const RecordBuffer text = ruler_static(ruler, start + ruler.number_along, -1, std::to_string(number));
    // Moves the number sideways in both rulers, whatever their direction, to allow for one or two
    // digits. In the horizontal ruler 9 starts at 789 + 68 + 1 = 858, and 10 at 885 + 68 - 2 =
    // 951.
    text.add(static_def::col, number < 10 ? 1 : -2);
    text.set(static_def::height, 160);
    call_api_function(Function::set_static_def, text);
}

} // namespace

void draw_rulers(Name owner) {
    for (const Ruler& ruler : rulers) {
        open_ruler_window(ruler, owner);
        // The calls for the marks name no window, so one ruler is filled and displayed before the
        // next is opened.
        for (int number = 1; number <= inch_count; ++number) mark_inch(ruler, number);
        call_api_function(Function::display_window);
    }
}

} // namespace wyn::editor
