#include "windows/desktop/notify_icon.h"

#include "core/events/event_state.h"
#include "core/text/text.h"
#include "windows/context/handles.h"
#include "windows/mouse/clicks.h"
#include "windows/panel_window/panel_window.h"
#include "wyn/key_codes.h"

#include <shellapi.h>

#include <utility>

namespace wyn {
namespace {

constexpr UINT icon_id = 1;

HWND icon_window = nullptr;

NOTIFYICONDATAA icon_of(HWND window) {
    NOTIFYICONDATAA icon{};
    icon.cbSize = sizeof icon;
    icon.hWnd = window;
    icon.uID = icon_id;
    return icon;
}

void remove_icon() {
    if (!icon_window) return;
    NOTIFYICONDATAA icon = icon_of(std::exchange(icon_window, nullptr));
    Shell_NotifyIconA(NIM_DELETE, &icon);
}

} // namespace

void set_notify_icon(std::string_view tip) {
    if (tip.starts_with('\0')) return remove_icon();
    const HWND window = window_handle();
    if (!window) return;
    // An icon of another window could never be removed once this one has been added.
    if (window != icon_window) remove_icon();

    NOTIFYICONDATAA icon = icon_of(window);
    icon.uFlags = NIF_ICON | NIF_TIP | NIF_MESSAGE;
    icon.uCallbackMessage = notify_icon_message;
    icon.hIcon = reinterpret_cast<HICON>(GetClassLongPtrA(window, GCLP_HICON));
    trimmed(tip).copy(icon.szTip, sizeof icon.szTip - 1);
    if (!Shell_NotifyIconA(NIM_ADD, &icon)) Shell_NotifyIconA(NIM_MODIFY, &icon);
    icon_window = window;
}

void on_notify_icon_message(HWND window, LPARAM mouse_message) {
    if (mouse_message != WM_LBUTTONUP && mouse_message != WM_RBUTTONUP) return;
    events.key_item_id = mouse_message == WM_LBUTTONUP ? key::mouse : key::click_right;
    POINT pointer{};
    GetCursorPos(&pointer);
    ScreenToClient(window_handle(), &pointer);
    store_mouse_position(pointer.x, pointer.y);
    post_user_request(window, UserRequest::key, key::notify_icon);
}

} // namespace wyn
