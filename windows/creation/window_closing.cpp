/*
 * Takes down the Windows window of the current window in a fixed order: menu, tab, focus, and
 * DestroyWindow last, since the steps before it still work with the live handle.
 */
#include "core/panels/current.h"
#include "windows/classes/window_classes.h"
#include "windows/context/handles.h"
#include "windows/creation/tab_pages.h"
#include "windows/creation/window_creation.h"
#include "windows/sizing/size_change.h"
#include "wyn/records/window_def.h"

namespace wyn {
namespace {

// Left to itself, Windows might give the focus to another program.
void pass_focus_on(HWND closing) {
    HWND next = find_owner_window(OwnerSearch::owner_or_later);
    if (next == nullptr) next = GetWindow(closing, GW_OWNER);
    if (next != nullptr) SetFocus(next);
}

} // namespace

void close_panel_window() {
    const Window window = current.window;
    const HWND handle = window_handle(window);
    if (handle == nullptr) return;

    if (window[window_def::menu_rows] != 0) {
        const Restore changing{size_changes.menu_bar_change, true};
        destroy_window_menu();
    }
    // A window inside the host stays open when the layer keeps it; its menu has been destroyed by
    // then.
    if (window_layer.keep_in_host && IsChild(window_layer.host_window, handle)) return;

    if (is_tab_page(window)) remove_tab();
    if (window[window_def::ownr_id] == 0 && window[window_def::hide_sw] != ShowState::hidden) pass_focus_on(handle);
    DestroyWindow(handle);
}

void destroy_window_menu() {
    const HMENU menu = menu_handle(current.window);
    if (window_handle() == nullptr || menu == nullptr) return;
    set_menu_handle(current.window, nullptr);
    // A menu that is detached from its window no longer goes away with it, so DestroyMenu has to
    // follow.
    SetMenu(window_handle(), nullptr);
    DestroyMenu(menu);
}

} // namespace wyn
