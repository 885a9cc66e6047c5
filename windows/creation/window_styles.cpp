/*
 * Derives frame, edge style, scroll bars and similar answers from a window's record. The border
 * kind decides first, but menu, title and toolbar rows change the answer for some kinds, so these
 * fields must be filled in before creation asks.
 */
#include "windows/creation/window_styles.h"

#include "wyn/records/window_def.h"

namespace wyn {

DWORD window_style_for_kind(const Window& window) {
    using enum WindowBorder;
    switch (window[window_def::bor_type]) {
    case standard:
        // With a menu row the frame is overlapped, even without a title; with only a title row it
        // is captioned; with neither it is a thin line.
        if (window[window_def::menu_rows] != 0) return frame_style::overlapped;
        return window[window_def::title_rows] != 0 ? frame_style::captioned : frame_style::line;
    case popup:
    case tab: return frame_style::line;
    case dialog:
    case unowned_dialog:
    case floating_toolbar: return frame_style::captioned;
    case none:
    case sunken:
    case raised:
    case vertical_splitter:
    case horizontal_splitter: return frame_style::none;
    // Kinds that are not named above, resizable among them, get the full frame.
    default: return frame_style::overlapped;
    }
}

DWORD frame_edge_style(const Window& window) {
    switch (window[window_def::bor_type]) {
    case WindowBorder::sunken: return WS_EX_CLIENTEDGE;
    case WindowBorder::raised: return WS_EX_WINDOWEDGE | WS_EX_DLGMODALFRAME;
    case WindowBorder::floating_toolbar: return WS_EX_TOOLWINDOW | WS_EX_WINDOWEDGE;
    default: return window_style_for_kind(window) == frame_style::captioned ? WS_EX_DLGMODALFRAME : 0;
    }
}

bool window_allows_scroll_bars(const Window& window, DWORD frame) {
    // Comes first, so that repeat allows scroll bars for every border kind and frame.
    if (window[window_def::sbar_sw] == ScrollBars::repeat) return true;
    const WindowBorder border = window[window_def::bor_type];
    if (border == WindowBorder::raised) return false;
    // A sunken window has the frame none and would pass the last test, so it is turned away here
    // unless it has toolbar rows.
    if (border == WindowBorder::sunken && window[window_def::toolbar_rows] == 0) return false;
    return frame == frame_style::overlapped || frame == frame_style::none;
}

bool panel_follows_size(const Window& window) {
    return window[window_def::size_children_to_fit] || window[window_def::has_tab_control];
}

bool is_divider(const Window& window) {
    const WindowBorder border = window[window_def::bor_type];
    return border == WindowBorder::vertical_splitter || border == WindowBorder::horizontal_splitter;
}

} // namespace wyn
