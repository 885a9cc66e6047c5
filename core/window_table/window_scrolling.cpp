#include "core/window_table/window_scrolling.h"

#include "core/events/event_state.h"
#include "core/panels/current.h"
#include "core/window_table/window_hooks.h"
#include "core/window_table/window_table.h"
#include "wyn/key_codes.h"
#include "wyn/records/window_def.h"

namespace wyn {
namespace {

// The smallest step in pixels, for windows whose cells are smaller.
constexpr int column_pixels = 8;
constexpr int line_pixels = 16;

Displacement displacement() { return {current.window[window_def::vert_disp], current.window[window_def::hor_disp]}; }

Displacement last_window_displacement() {
    const Window& window = current.window;
    return {std::max(window[window_def::tot_height] - window[window_def::height], 0),
            std::max(window[window_def::tot_width] - window[window_def::width], 0)};
}

bool is_paging() {
    return current.window[window_def::sbar_sw] == ScrollBars::paging &&
           current.window[window_def::window_id] == window_table.paging_window_id;
}

// Its items follow its size, so there is nothing to scroll to.
bool never_scrolls(const Window& window) {
    return window[window_def::sbar_sw] == ScrollBars::none && window[window_def::minimum_size] &&
           window[window_def::anchored];
}

int step_of(Word cell_size, int pixels) { return std::max(pixels / std::max<int>(current.window[cell_size], 1), 1); }

// Where the code leads, which may be beyond either end.
Displacement displacement_after(ScrollCode code, int percent) {
    Displacement to = displacement();
    switch (code) {
    case ScrollCode::column_left: to.horizontal -= step_of(window_def::cell_width, column_pixels); break;
    case ScrollCode::column_right: to.horizontal += step_of(window_def::cell_width, column_pixels); break;
    case ScrollCode::line_up: to.vertical -= step_of(window_def::cell_height, line_pixels); break;
    case ScrollCode::line_down: to.vertical += step_of(window_def::cell_height, line_pixels); break;
    case ScrollCode::page_up: to.vertical -= current.window[window_def::height]; break;
    case ScrollCode::page_down: to.vertical += current.window[window_def::height]; break;
    case ScrollCode::page_left: to.horizontal -= current.window[window_def::width]; break;
    case ScrollCode::page_right: to.horizontal += current.window[window_def::width]; break;
    case ScrollCode::vertical_thumb: to.vertical = percent * last_window_displacement().vertical / 100; break;
    case ScrollCode::horizontal_thumb: to.horizontal = percent * last_window_displacement().horizontal / 100; break;
    case ScrollCode::none: break;
    }
    return to;
}

// The page that a scroll of the paging window leads to: another one when it starts at an end of this one.
int32_t page_after(ScrollCode code, int percent, int from, int to) {
    const int32_t page = window_table.paging_page;
    const int32_t count = window_table.paging_page_count;
    if (code == ScrollCode::vertical_thumb) return std::max(static_cast<int32_t>(int64_t{percent} * count / 100), 1);
    if (to < from && from <= 0 && page > 1) return page - 1;
    if (to > from && from >= last_window_displacement().vertical && page < count) return page + 1;
    return page;
}

// The program answers the key by supplying the page's data.
void turn_to_page(int32_t page, bool by_thumb) {
    const bool show_its_end = !by_thumb && page < window_table.paging_page;
    current.window.set(window_def::vert_disp, show_its_end ? last_window_displacement().vertical : 0);
    window_table.paging_page = page;
    events.pending_key = key::more;
}

int percent_of(int part, int whole) { return whole > 0 ? part * 100 / whole : 0; }

int vertical_percent() {
    const int from_top = displacement().vertical;
    if (!is_paging()) return percent_of(from_top, last_window_displacement().vertical);

    const int64_t page = window_table.paging_page;
    const int32_t count = window_table.paging_page_count;
    const int range = page < count ? current.window[window_def::tot_height] : last_window_displacement().vertical;
    return static_cast<int>(((page - 1) * 100 + percent_of(from_top, range)) / std::max(count, 1));
}

} // namespace

void window_scroll(ScrollCode code, int position) {
    if (!current.window || never_scrolls(current.window)) return;
    const bool by_thumb = code == ScrollCode::vertical_thumb;
    const Displacement from = displacement();
    const Displacement wanted = displacement_after(code, position);
    const Displacement last = last_window_displacement();
    const Displacement to{std::clamp(wanted.vertical, 0, last.vertical),
                          std::clamp(wanted.horizontal, 0, last.horizontal)};
    current.window.set(window_def::vert_disp, to.vertical);
    current.window.set(window_def::hor_disp, to.horizontal);

    const int32_t page = is_paging() ? page_after(code, position, from.vertical, wanted.vertical) : window_page();
    const bool turns_page = page != window_page();
    if (turns_page) turn_to_page(page, by_thumb);
    else if (to != from) scroll_client_area(from.vertical, from.horizontal);

    if (by_thumb) set_window_scroll_bar(position, ScrollBar::vertical);
    else if (turns_page || to.vertical != from.vertical)
        set_window_scroll_bar(position_from_displacement, ScrollBar::vertical);
    else if (to != from || code == ScrollCode::horizontal_thumb)
        set_window_scroll_bar(position_from_displacement, ScrollBar::horizontal);
}

void set_window_scroll_bar(int position, ScrollBar bar) {
    const bool vertical = bar == ScrollBar::vertical;
    if (position < 0) {
        position = vertical ? vertical_percent()
                            : percent_of(displacement().horizontal, last_window_displacement().horizontal);
    }
    set_scroll_position(position, bar);
}

void set_window_paging(int32_t page, int32_t page_count) {
    window_table.paging_window_id = current.window[window_def::window_id];
    const auto replace = [](int32_t& stored, int32_t given) {
        return given != 0 && std::exchange(stored, given) != given;
    };
    const bool page_changed = replace(window_table.paging_page, page);
    const bool count_changed = replace(window_table.paging_page_count, page_count);
    if (page_changed || count_changed) set_window_scroll_bar(position_from_displacement, ScrollBar::vertical);
}

int32_t window_page() { return window_table.paging_page; }

} // namespace wyn
