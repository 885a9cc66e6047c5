#include "windows/sizing/size_change.h"

#include "controls/colours/colour_cache.h"
#include "core/converse_record/converse_record.h"
#include "core/panels/current.h"
#include "core/window_table/position_units.h"
#include "core/window_table/redisplay_hooks.h"
#include "core/window_table/unit_converters.h"
#include "core/window_table/window_table.h"
#include "windows/context/window_scope.h"
#include "windows/creation/tab_pages.h"
#include "windows/creation/window_creation.h"
#include "windows/creation/window_styles.h"
#include "windows/events/focus.h"
#include "windows/events/message_loop.h"
#include "windows/mouse/capture.h"
#include "windows/sizing/extent.h"
#include "wyn/key_codes.h"
#include "wyn/records/converse_data.h"
#include "wyn/records/panel_def.h"
#include "wyn/records/window_def.h"

namespace wyn {
namespace {

// The entry before the change.
struct Before {
    explicit Before(const Window& window)
        : width{window[window_def::width]}, height{window[window_def::height]}, state{window[window_def::hide_sw]} {}

    int width;
    int height;
    ShowState state;
};

bool is_displayed(const Window& window) { return window[window_def::paint_sw] == PaintState::displayed; }

void invalidate(const Window& window) {
    if (const HWND handle = window_handle(window)) InvalidateRect(handle, nullptr, TRUE);
}

// The one whose button in the taskbar stands for the window; null when it has no such owner.
HWND outermost_minimisable_owner(HWND window) {
    HWND found = nullptr;
    while ((window = GetWindow(window, GW_OWNER)) != nullptr)
        if ((window_style(window) & WS_MINIMIZEBOX) != 0) found = window;
    return found;
}

// Windows remembers only the state that a window was minimised from.
void come_back_maximised(HWND window) {
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    if (!GetWindowPlacement(window, &placement)) return;
    placement.flags |= WPF_RESTORETOMAXIMIZED;
    placement.showCmd = SW_SHOWMINNOACTIVE;
    SetWindowPlacement(window, &placement);
}

void on_minimised(const Window& window, const Before& before, bool with_owner) {
    const HWND handle = window_handle(window);
    window.set(window_def::width, 0);
    window.set(window_def::height, 0);
    window.set(window_def::hide_sw, ShowState::minimised);
    const HWND owner = outermost_minimisable_owner(handle);
    if (with_owner && owner != nullptr && !IsIconic(owner)) ShowWindow(owner, SW_MINIMIZE);

    // Anchored fields are laid out for the restored size before the window goes, as it comes back through that.
    if (!window[window_def::anchored] || before.state != ShowState::maximised || !is_displayed(window)) return;
    window.set(window_def::width, before.width);
    window.set(window_def::height, before.height);
    window.set(window_def::hide_sw, ShowState::maximised);
    for (const int command : {SW_HIDE, SW_SHOWMAXIMIZED, SW_RESTORE, SW_MINIMIZE}) ShowWindow(handle, command);
    come_back_maximised(handle);
}

void restore_owner(const Window& window) {
    const HWND owner = outermost_minimisable_owner(window_handle(window));
    if (owner != nullptr && IsIconic(owner)) ShowWindow(owner, SW_RESTORE);
}

void note_show_state(const Window& window, bool maximised) {
    if (maximised) window.set(window_def::hide_sw, ShowState::maximised);
    else if (is_displayed(window) && window[window_def::hide_sw] != ShowState::hidden)
        window.set(window_def::hide_sw, ShowState::normal);
}

Extent extent_across(const Window& window, int pixels) {
    const CellScale scale = cell_scale(window);
    const int whole = scale.columns_in(pixels);
    return {whole, window[window_def::tot_width], window[window_def::hor_disp],
            slack_of(whole, scale.columns_covering(pixels), window[window_def::cell_width])};
}

Extent extent_down(const Window& window, int pixels) {
    const CellScale scale = cell_scale(window);
    const int whole = scale.rows_in(pixels);
    return {whole, window[window_def::tot_height], window[window_def::vert_disp],
            slack_of(whole, scale.rows_covering(pixels), window[window_def::cell_height])};
}

// Answers whether a bar came or went.
bool update_scroll_bars(const Window& window, SIZE client) {
    const ScrollBars mode = window[window_def::sbar_sw];
    const bool had_horizontal = window[window_def::horizontal_bar_shown];
    const bool had_vertical = window[window_def::vertical_bar_shown];
    const bool horizontal = extent_across(window, client.cx).needs_scroll_bar();
    const bool vertical = extent_down(window, client.cy).needs_scroll_bar() || mode == ScrollBars::repeat ||
                          (mode == ScrollBars::paging && had_vertical);
    if (horizontal != had_horizontal) show_window_scroll_bar(SB_HORZ, horizontal);
    if (vertical != had_vertical) show_window_scroll_bar(SB_VERT, vertical);
    return horizontal != had_horizontal || vertical != had_vertical;
}

// Answers the client size that is left. Each bar takes room from the other direction, which may then need one too.
SIZE settle_scroll_bars(const Window& window, SIZE client) {
    if (window[window_def::sbar_sw] == ScrollBars::none ||
        !window_allows_scroll_bars(window, window_style_for_kind(window)))
        return client;
    constexpr int most_rounds = 3;
    for (int round = 0; round < most_rounds && update_scroll_bars(window, client); ++round) {
        const RECT area = client_rect(window_handle(window));
        client = {area.right, area.bottom};
    }
    return client;
}

void store_extents(const Window& window, SIZE client) {
    Extent across = extent_across(window, client.cx);
    Extent down = extent_down(window, client.cy);
    if (panel_follows_size(window)) {
        across.total = across.visible;
        down.total = down.visible;
    }
    const Extent new_across = across.settled();
    const Extent new_down = down.settled();
    window.set(window_def::width, new_across.visible);
    window.set(window_def::tot_width, new_across.total);
    window.set(window_def::hor_disp, new_across.origin);
    window.set(window_def::height, new_down.visible);
    window.set(window_def::tot_height, new_down.total);
    window.set(window_def::vert_disp, new_down.origin);

    if (new_across.origin != across.origin || new_down.origin != down.origin) {
        invalidate(window);
        scroll_client_area(down.origin, across.origin);
    }
    // Both of these are painted to the window's size.
    const bool has_message_line = current.panel[panel_def::msg_len] < 0 && is_displayed(window);
    if (has_message_line || has_gradient_background(window[window_def::colr])) invalidate(window);
}

void layout_children(const Window& window, SIZE client) {
    if (window[window_def::size_children_to_fit]) layout_split_children(client);
    const DWORD frame = window_style_for_kind(window);
    const bool tabs_follow =
        window[window_def::toolbar_rows] != 0 || frame == frame_style::overlapped || frame == frame_style::none;
    if (window[window_def::has_tab_control] && tabs_follow) layout_tab_pages(client.cx, client.cy);
    place_status_bar(window_handle(window));
}

void reflow_anchors(const Window& window, const Before& before) {
    if (!window[window_def::anchored] || !is_displayed(window) || size_changes.menu_bar_change) return;
    if (before.state != ShowState::minimised) {
        if (select_window_panel()) resize_window_fields(before.width, before.height);
        invalidate(window);
    } else if (window[window_def::hide_sw] == ShowState::maximised) {
        // The fields lie as for the restored size, so they can only be moved from there.
        window.set(window_def::height, 0);
        window.set(window_def::hide_sw, ShowState::minimised);
        ShowWindow(window_handle(window), SW_RESTORE);
        ShowWindow(window_handle(window), SW_SHOWMAXIMIZED);
    }
}

void on_sized(const Window& window, const Before& before, SIZE client) {
    if (!panel_follows_size(window)) client = settle_scroll_bars(window, client);
    store_extents(window, client);
    layout_children(window, client);
    reflow_anchors(window, before);
}

// Sizing another window moves the input there, unless that only followed its parent.
void switch_to_sized_window(const Window& window) {
    const Window layout = window[window_def::ownr_id] != 0 ? owner_of(window) : window;
    if (window[window_def::bor_type] == WindowBorder::tab || layout[window_def::size_children_to_fit])
        focus.pending_activation = nullptr;
    else events.switch_window_id = window[window_def::window_id];
}

void finish_change(const Window& window, bool concerns_converse) {
    refresh_capture_area();
    if (concerns_converse && window[window_def::width] > 0 && converse_record[converse_data::size_sw] != YesNo::unset)
        events.pending_key = key::size;
    if (has_transparent_background(window[window_def::colr])) show_again_later(window_handle(window));
}

} // namespace

void handle_window_size(HWND handle, WPARAM type, SIZE client) {
    if (type > SIZE_MAXIMIZED || handle == size_changes.window_in_hand || !window_of(handle)) return;
    const bool own = is_current_window(handle);
    const bool switched = InputScope{handle}.switched();
    const WindowScope scope{handle};
    if (!scope) return;
    const Window window = current.window;
    if (switched) switch_to_sized_window(window);
    select_window_panel();

    const Before before{window};
    if (type == SIZE_MINIMIZED) {
        on_minimised(window, before, !(switched && converse_began_with_switching()));
    } else {
        note_show_state(window, type == SIZE_MAXIMIZED);
        if (before.width == 0 && before.height == 0 && !switched) restore_owner(window);
        on_sized(window, before, client);
    }
    const bool conversed = own || events.switch_window_id != 0 ||
                           converse_record[converse_data::next_panel] == window[window_def::panel_name];
    finish_change(window, conversed && !window[window_def::size_children_to_fit]);
}

void follow_client_size(HWND window, int extra_width) {
    const WPARAM type = IsZoomed(window) ? SIZE_MAXIMIZED : IsIconic(window) ? SIZE_MINIMIZED : SIZE_RESTORED;
    const RECT client = client_rect(window);
    handle_window_size(window, type, {client.right + extra_width, client.bottom});
}

void refit_window_to_client() {
    // Windows ignores a move to the size that a child already has, so the children are first given another.
    follow_client_size(window_handle(), 1);
    follow_client_size(window_handle());
}

void on_window_move(HWND handle, POINT position) {
    const bool own = is_current_window(handle);
    const WindowScope scope{handle};
    if (!scope) return;
    const Window window = current.window;
    if (!owner_of(window)[window_def::size_children_to_fit]) {
        window.set(window_def::col, position.x / window_x_unit());
        window.set(window_def::row, position.y / window_y_unit());
    }
    finish_change(window, own || events.switch_window_id != 0 || window[window_def::size_children_to_fit]);
}

void show_window_scroll_bar(int bar, bool show) {
    current.window.set(bar == SB_HORZ ? window_def::horizontal_bar_shown : window_def::vertical_bar_shown, show);
    const Restore in_hand{size_changes.window_in_hand, window_handle()};
    ShowScrollBar(window_handle(), bar, show);
}

} // namespace wyn
