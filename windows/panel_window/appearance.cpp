/*
 * Brings a panel window's title, icon, show state, system menu and menu bar in step with its entry
 * in the window table. The functions work on the current window and, apart from `window_title`, do
 * nothing while it has no handle. Changes to the frame follow one pattern: adjust the system menu,
 * then the style bits, then repaint the frame. Menus are shown on request through DRAW-SW, and a
 * popup menu that is closed without a choice is reported as `key::close`.
 */
#include "windows/panel_window/appearance.h"

#include "core/configuration/options.h"
#include "core/events/event_state.h"
#include "core/menus/menu.h"
#include "core/panels/current.h"
#include "core/text/measure_text.h"
#include "core/text/text.h"
#include "core/window_table/position_units.h"
#include "core/window_table/window_table.h"
#include "windows/classes/window_classes.h"
#include "windows/context/handles.h"
#include "windows/creation/tab_pages.h"
#include "windows/creation/window_styles.h"
#include "windows/panel_window/activation.h"
#include "windows/sizing/size_change.h"
#include "wyn/key_codes.h"
#include "wyn/records/menu_def.h"
#include "wyn/records/panel_def.h"
#include "wyn/records/window_def.h"

#include <array>

namespace wyn {
namespace {

struct SystemCommand {
    uint8_t left_out_by;
    UINT command;
};

// Pairs each bit of the entry's system menu field with the command that it takes out. A set bit
// means the command is absent.
constexpr std::array<SystemCommand, 6> system_commands{{
    {system_menu_bit::no_restore, SC_RESTORE},
    {system_menu_bit::no_move, SC_MOVE},
    {system_menu_bit::no_size, SC_SIZE},
    {system_menu_bit::no_minimize, SC_MINIMIZE},
    {system_menu_bit::no_maximize, SC_MAXIMIZE},
    {system_menu_bit::no_close, SC_CLOSE},
}};

// Changes only the stored style; a caller that alters the frame has to repaint it with
// `redraw_frame`.
void set_style_bits(HWND window, DWORD bits, bool on) {
    const DWORD others = window_style(window) & ~bits;
    SetWindowLongPtrA(window, GWL_STYLE, on ? others | bits : others);
}

void redraw_frame(HWND window) {
    constexpr WPARAM whole_frame = 1;
    SendMessageA(window, WM_NCPAINT, whole_frame, 0);
}

// With TRUE, Windows drops the window's changed copy of the menu, and deleted commands are back.
void restore_system_menu(HWND window) { GetSystemMenu(window, TRUE); }

void delete_system_commands(HWND window, uint8_t bits) {
    // With FALSE this is the window's own copy, so the deletions do not reach other windows.
    const HMENU menu = GetSystemMenu(window, FALSE);
    for (const SystemCommand& row : system_commands)
        if ((bits & row.left_out_by) != 0) DeleteMenu(menu, row.command, MF_BYCOMMAND);
}

void offer_min_max(HWND window, bool offer) {
    if (offer) restore_system_menu(window);
    else delete_system_commands(window, system_menu_bit::no_minimize | system_menu_bit::no_maximize);
    set_style_bits(window, WS_MINIMIZEBOX | WS_MAXIMIZEBOX, offer);
    redraw_frame(window);
}

// Reads the icon switch and name from the current panel, so that panel has to be the window's. The
// file name is the panel name without its padding: MAIN gives MAIN.ico.
void set_panel_icon(const Window& window) {
    if (!window[window_def::panel_name].given() || !current.panel[panel_def::panel_icon]) return;
    const Name name = current.panel[panel_def::name];
    if (const HICON icon = icon_from_file(std::string{trimmed(name.text())} + ".ico"))
        SendMessageA(window_handle(frame_window_of(window)), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
}

void show_popup_menu(const Window& window) {
    const HWND handle = window_handle(window);
    const POINT place{window[window_def::col] * window_x_unit(), window[window_def::row] * window_y_unit()};
    // The entry's place counts from the parent's client area, but `TrackPopupMenu` wants screen
    // coordinates.
    const POINT corner = point_in(HWND_DESKTOP, place, GetParent(handle));
    TrackPopupMenu(menu_handle(window), TPM_RIGHTBUTTON, corner.x, corner.y, 0, handle, nullptr);

    MSG choice;
    // A chosen item arrives as a posted `WM_COMMAND`. The message is only looked at and stays in
    // the queue for the message loop; without it, a switch or a key, the menu was dismissed.
    const bool chosen = events.switch_window_id != 0 || events.pending_key != 0 ||
                        PeekMessageA(&choice, handle, WM_COMMAND, WM_COMMAND, PM_NOREMOVE);
    if (!chosen) events.pending_key = key::close;
}

} // namespace

std::string window_title(const Window& window) { return std::string{printable_extent(window[window_def::title])}; }

void set_window_title_and_icon() {
    const Window window = current.window;
    if (window_handle(window) == nullptr) return;
    SetWindowTextA(window_handle(window), window_title(window).c_str());
    if (is_tab_page(window)) update_tab_text();
    set_panel_icon(window);
}

void apply_show_state() {
    const HWND handle = window_handle();
    if (handle == nullptr) return;
    // Showing the window sizes it, which rewrites HIDE-SW.
    const ShowState state = current.window[window_def::hide_sw];
    const bool has_boxes = window_style_for_kind(current.window) == frame_style::overlapped;

    switch (state) {
    // Returns early, so hiding a window does not change whether it is enabled.
    case ShowState::hidden: ShowWindow(handle, SW_HIDE); return;
    case ShowState::minimised: ShowWindow(handle, SW_MINIMIZE); break;
    case ShowState::maximised: ShowWindow(handle, SW_SHOWMAXIMIZED); break;
    default:
        ShowWindow(handle, SW_SHOWNORMAL);
        if (has_own_flag(own_flag::shown_window_in_front)) bring_to_foreground_attached();
    }
    // Any other state than `disabled` enables the window again, also one that was disabled before.
    EnableWindow(handle, state != ShowState::disabled);
    if (has_boxes && (state == ShowState::remove_min_max || state == ShowState::restore_min_max))
        offer_min_max(handle, state == ShowState::restore_min_max);
}

void set_system_menu_options() {
    const HWND handle = window_handle();
    if (handle == nullptr) return;
    const uint8_t left_out = current.window[window_def::system_menu];
    // Deleting only takes away, so the full menu comes back first; otherwise a command that is
    // allowed again would stay missing.
    restore_system_menu(handle);
    delete_system_commands(handle, left_out);
    if (window_style_for_kind(current.window) == frame_style::overlapped) {
        // The two boxes are set one by one: with only `no_minimize` set, the minimise box goes and
        // the maximise box stays.
        set_style_bits(handle, WS_MINIMIZEBOX, (left_out & system_menu_bit::no_minimize) == 0);
        set_style_bits(handle, WS_MAXIMIZEBOX, (left_out & system_menu_bit::no_maximize) == 0);
    }
    redraw_frame(handle);
}

// No frame is repainted, because this bit concerns only how the client area is painted.
void set_clip_children(bool clip) {
    if (const HWND handle = window_handle()) set_style_bits(handle, WS_CLIPCHILDREN, clip);
}

// DRAW-SW is a request for one showing: it is cleared here, and a second call does nothing until
// it is set again.
void show_window_menu() {
    const Window window = current.window;
    const Menu menu = window_menu(window);
    if (menu[menu_def::draw_sw] == 0 || window_handle(window) == nullptr) return;
    // First, because showing it paints the window, and a paint asks for the menu again.
    menu.set(menu_def::draw_sw, 0);

    if (window[window_def::hide_sw] == ShowState::popup_menu) return show_popup_menu(window);
    const Restore changing{size_changes.menu_bar_change, true};
    DrawMenuBar(window_handle(window));
}

} // namespace wyn
