// The Windows styles that follow from a window's border kind and options.
#pragma once

#include "core/window_table/window.h"

#include <windows.h>

namespace wyn {

// The four frames that a window can have.
namespace frame_style {
inline constexpr DWORD none = 0;
inline constexpr DWORD line = WS_BORDER;
inline constexpr DWORD captioned = WS_CAPTION | WS_SYSMENU;
inline constexpr DWORD overlapped = WS_OVERLAPPEDWINDOW;
} // namespace frame_style

DWORD window_style_for_kind(const Window& window);
// The extended styles that add to the frame.
DWORD frame_edge_style(const Window& window);
bool window_allows_scroll_bars(const Window& window, DWORD frame);
// A window that holds split children or tab pages has nothing to scroll: its panel takes its size.
bool panel_follows_size(const Window& window);
bool is_divider(const Window& window);

} // namespace wyn
