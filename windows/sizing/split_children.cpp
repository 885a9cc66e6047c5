// How a window shares its client area out among its child windows.
#include "core/panels/current.h"
#include "core/window_table/position_units.h"
#include "core/window_table/unit_converters.h"
#include "core/window_table/window_table.h"
#include "windows/context/handles.h"
#include "windows/creation/window_creation.h"
#include "windows/creation/window_styles.h"
#include "windows/sizing/size_change.h"
#include "wyn/records/window_def.h"

#include <algorithm>

namespace wyn {
namespace {

// Of the parent's width or height, in pixels.
struct Stretch {
    int start = 0;
    int end = 0;

    int length() const { return end - start; }
};

struct Place {
    Stretch across;
    Stretch down;
};

// Each window has its own units.
POINT unit_of(const Window& window) {
    const Restore selected{current.window, window};
    return {window_x_unit(), window_y_unit()};
}

POINT position_of(const Window& window) {
    const POINT unit = unit_of(window);
    return {window[window_def::col] * unit.x, window[window_def::row] * unit.y};
}

Place place_without_divider(const Window& child, SIZE client) {
    const WindowBorder border = child[window_def::bor_type];
    const bool under_toolbar = border == WindowBorder::sunken && child[window_def::toolbar_rows] != 0;
    const POINT own = position_of(child);
    return {{border == WindowBorder::none ? own.x : 0, client.cx},
            {border == WindowBorder::none || under_toolbar ? own.y : 0, client.cy}};
}

// The child in front of the divider is the one that starts at the parent's edge. The other keeps its new start.
Stretch side_of(Stretch divider, const Window& child, Word position, int unit, int parent_size) {
    if (child[position] * unit < divider.length()) return {0, divider.start};
    child.set(position, divider.end / unit);
    return {divider.end, parent_size};
}

Place place_beside(const Window& divider, const Window& child, SIZE client) {
    const POINT at = position_of(divider);
    Place place{{0, client.cx}, {0, client.cy}};
    if (divider[window_def::bor_type] == WindowBorder::vertical_splitter) {
        const Stretch line{at.x, at.x + cell_scale(divider).column_to_x(divider[window_def::width])};
        place.across = child == divider ? line : side_of(line, child, window_def::col, unit_of(child).x, client.cx);
    } else {
        const Stretch line{at.y, at.y + cell_scale(divider).row_to_y(divider[window_def::height])};
        place.down = child == divider ? line : side_of(line, child, window_def::row, unit_of(child).y, client.cy);
    }
    return place;
}

} // namespace

void layout_split_children(SIZE client) {
    client.cy -= status_bar_height(window_handle());
    std::vector<Window> children = all_windows();
    std::erase_if(children, [](const Window& window) { return owner_of(window) != current.window; });
    const auto divider = std::ranges::find_if(children, is_divider);

    for (const Window& child : children) {
        if (child[window_def::outside_split_layout] || window_handle(child) == nullptr) continue;
        const auto [across, down] =
            divider != children.end() ? place_beside(*divider, child, client) : place_without_divider(child, client);
        MoveWindow(window_handle(child), across.start, down.start, across.length(), down.length(), TRUE);
    }
}

} // namespace wyn
