// Moving what a window shows after its origin has changed.
#include "controls/colours/colour_cache.h"
#include "core/panels/current.h"
#include "core/window_table/unit_converters.h"
#include "core/window_table/window_table.h"
#include "windows/context/handles.h"
#include "windows/creation/window_creation.h"
#include "windows/events/focus.h"
#include "windows/mouse/drag_tracking.h"
#include "wyn/records/panel_def.h"
#include "wyn/records/window_def.h"

namespace wyn {
namespace {

// The same place in the follower's own cells.
int matching_origin(const Window& leader, const Window& follower, Word origin, Word cell_size) {
    return leader[origin] * leader[cell_size] / std::max<int>(follower[cell_size], 1);
}

// The rulers beside a window: a wide sibling follows it sideways, a tall one up and down.
void scroll_linked_windows(const Window& leader, int dx, int dy) {
    for (const Window& window : all_windows()) {
        const HWND handle = window_handle(window);
        if (window == leader || handle == nullptr || window[window_def::ownr_id] != leader[window_def::ownr_id] ||
            window[window_def::hide_sw] != ShowState::normal)
            continue;
        const bool wide = window[window_def::height] < window[window_def::width];
        const Word origin = wide ? window_def::hor_disp : window_def::vert_disp;
        window.set(origin,
                   matching_origin(leader, window, origin, wide ? window_def::cell_width : window_def::cell_height));
        ScrollWindow(handle, wide ? dx : 0, wide ? 0 : dy, nullptr, nullptr);
        UpdateWindow(handle);
    }
}

} // namespace

void scroll_client_area(int old_vert_disp, int old_hor_disp) {
    const Window window = current.window;
    const HWND handle = window_handle(window);
    if (handle == nullptr) return;

    const bool caret_shown = caret.state == CaretState::shown;
    if (caret_shown) {
        HideCaret(nullptr);
        caret.state = CaretState::created;
    }
    const bool had_outline = take_outline_off();

    const int dx = column_to_x(old_hor_disp) - column_to_x(window[window_def::hor_disp]);
    const int dy = row_to_y(old_vert_disp) - row_to_y(window[window_def::vert_disp]);
    ScrollWindow(handle, dx, dy, nullptr, nullptr);
    place_status_bar(handle);
    if (window[window_def::siblings_scroll_along]) scroll_linked_windows(window, dx, dy);
    // A message line and a gradient belong to the window, and must not move with the panel.
    if (current.panel[panel_def::msg_len] < 0 || has_gradient_background(window[window_def::colr]))
        InvalidateRect(handle, nullptr, TRUE);
    UpdateWindow(handle);

    if (had_outline) put_outline_back();
    if (caret_shown && caret.state == CaretState::created) {
        ShowCaret(nullptr);
        caret.state = CaretState::shown;
    }
}

} // namespace wyn
