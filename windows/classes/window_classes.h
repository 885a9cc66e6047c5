// The start and end of the window layer, and its five window classes.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace wyn {

enum class WindowClass { panel, divider, splitter_field, custom_field, windowed_static };
std::string window_class_name(WindowClass which);
bool is_of_class(HWND window, std::string_view name);
inline bool is_of_class(HWND window, WindowClass which) { return is_of_class(window, window_class_name(which)); }

// The bits of "?EDT".
namespace edit_option {
inline constexpr int typing_rules = 0x003; // either bit
inline constexpr int starts_in_overtype = 0x002;
inline constexpr int clipboard_keys = 0x004;
inline constexpr int display_only_keeps_colour = 0x008;
inline constexpr int select_on_click = 0x010;
inline constexpr int select_in_cursor_colour = 0x020;
inline constexpr int check_while_typing = 0x040;
inline constexpr int refuse_when_full = 0x080;
inline constexpr int report_double_click = 0x100;
inline constexpr int panel_colour = 0x200;
} // namespace edit_option

struct WindowLayer {
    bool ui_started = false;
    int edit_options = 0;
    unsigned idle_poll_limit = 1000;
    UINT find_replace_message = 0;

    // The caller's own window, which our first window fills.
    HWND host_window = nullptr;
    bool keep_in_host = false;

    void reset() { *this = {}; }
};

inline WindowLayer window_layer;

inline bool has_edit_option(int bits) { return (window_layer.edit_options & bits) != 0; }

// True when this call started the layer.
bool init_window_classes();
void unregister_window_classes();
// A null window asks that windows inside the host outlive CLOSE-WINDOW.
void set_host_window(HWND host);
// The window layer's part of END-SESSION. Open windows stay.
void end_session();

// The first icon of a file on the search path; null when there is none. Windows that outlive the session
// go on showing it, so it is kept for the process.
HICON icon_from_file(std::string_view name);

// The null brush of colour 10: whatever has it as its background is transparent.
HBRUSH window_background_brush();

} // namespace wyn
