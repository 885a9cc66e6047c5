/*
 * Hosts each tree control in a frame window, which turns the control's notifications into events
 * posted to the frame's parent. The map trees links a frame to its view and items; create_tree
 * adds the entry and WM_NCDESTROY removes it. Events that start with a button press are kept in
 * event_on_release, with the mouse captured, until the button comes up or the capture is lost. The
 * class must be registered before a tree is created.
 */
#include "companions/tree_view/tree_window.h"

#include <windowsx.h>

#include <map>
#include <optional>
#include <utility>

namespace wyn::tree_view {
namespace {

using tree_protocol::Event;

constexpr const char* class_name = "WYN tree view";
constexpr WPARAM control_event = 2;

struct Tree {
    // Declared after view, from which it is initialised.
    HWND view;
    TreeItems items{view};
    // An event of the mouse waits for the release of the button, which would otherwise reach the editor as a click.
    std::optional<Event> event_on_release = {};
};

// Never destroyed: a process may end while it still has controls.
std::map<HWND, Tree>& trees = *new std::map<HWND, Tree>;

HINSTANCE this_library() {
    HMODULE library = nullptr;
    // The address of a string inside this library finds its module, which need not be the
    // program's. The reference count stays as it is, so nothing has to be freed.
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       class_name, &library);
    return library;
}

void post_event(HWND window, Event event) {
    // The low word is the control's id; the high word has the event in its low byte and the slot
    // above it, so event 2 of slot 3 gives 0x0302. Posting lets the current notification finish
    // before the parent acts.
    PostMessageA(GetParent(window), WM_USER, control_event,
                 MAKELPARAM(GetDlgCtrlID(window), MAKEWORD(event, library_slot)));
}

void select(const Tree& tree, HTREEITEM item) {
    SendMessageA(tree.view, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(item));
}

void post_on_release(HWND window, Tree& tree, Event event, HTREEITEM item) {
    select(tree, item);
    // With the capture, the release reaches the frame even when the pointer has left it, as it
    // does in a drag.
    SetCapture(window);
    tree.event_on_release = event;
}

HTREEITEM item_under_pointer(const Tree& tree) {
    const DWORD position = GetMessagePos();
    // The position is in screen coordinates and may be negative on a monitor left of the main one,
    // hence the macros that keep the sign.
    TVHITTESTINFO hit{{GET_X_LPARAM(position), GET_Y_LPARAM(position)}, 0, nullptr};
    ScreenToClient(tree.view, &hit.pt);
    SendMessageA(tree.view, TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit));
    return (hit.flags & TVHT_ONITEM) != 0 ? hit.hItem : nullptr;
}

// Anywhere in the tree's own frame window, but the tree.
bool is_over_drop_target(HWND window) {
    POINT pointer{};
    GetCursorPos(&pointer);
    const HWND target = WindowFromPoint(pointer);
    return target != window && !IsChild(window, target) && IsChild(GetAncestor(window, GA_ROOT), target);
}

// The editor learns where something was dropped from a click there.
void click_at_pointer() {
    // SendInput works on the physical buttons, so with swapped buttons the right one has to be
    // pressed to make a left click.
    const bool swapped = GetSystemMetrics(SM_SWAPBUTTON) != 0;
    std::array<INPUT, 2> click{};
    click[0].mi.dwFlags = swapped ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN;
    click[1].mi.dwFlags = swapped ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP;
    SendInput(click.size(), click.data(), sizeof(INPUT));
}

void on_button_release(HWND window, Tree& tree) {
    // The event is taken out first, because ReleaseCapture sends WM_CAPTURECHANGED, whose handler
    // clears it.
    const std::optional<Event> event = std::exchange(tree.event_on_release, std::nullopt);
    if (!event) return;
    ReleaseCapture();
    if (event == Event::drag_drop && !is_over_drop_target(window)) return;
    post_event(window, *event);
    // Comes after the event has been posted, so that the editor hears of the drop before the
    // click.
    if (event == Event::drag_drop) click_at_pointer();
}

// What we read of a notification lies at the same place in its ANSI and its Unicode form.
void on_notification(HWND window, Tree& tree, const NMHDR* header) {
    const auto* about = reinterpret_cast<const NMTREEVIEWA*>(header);
    switch (header->code) {
    case NM_RETURN: return post_event(window, Event::enter);
    case NM_CLICK: return post_event(window, Event::click);
    case NM_DBLCLK:
        if (const HTREEITEM item = item_under_pointer(tree)) post_on_release(window, tree, Event::selection, item);
        return;
    case TVN_BEGINDRAGA:
    case TVN_BEGINDRAGW: return post_on_release(window, tree, Event::drag_drop, about->itemNew.hItem);
    case TVN_ITEMEXPANDEDA:
    case TVN_ITEMEXPANDEDW:
        // Collapsing gives the same notification without this flag, and is passed over.
        if ((about->action & TVE_EXPAND) == 0) return;
        select(tree, about->itemNew.hItem);
        return post_event(window, Event::expand);
    }
}

LRESULT CALLBACK tree_procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    const auto found = trees.find(window);
    // Covers the messages of creation, which come before create_tree has made the entry, and those
    // after the entry is gone.
    if (found == trees.end()) return DefWindowProcA(window, message, w, l);
    Tree& tree = found->second;
    switch (message) {
    case WM_SIZE: MoveWindow(tree.view, 0, 0, LOWORD(l), HIWORD(l), TRUE); return 0;
    case WM_SETFOCUS: SetFocus(tree.view); return 0;
    case WM_SETFONT:
    case WM_GETFONT: return SendMessageA(tree.view, message, w, l);
    case WM_NOTIFY: on_notification(window, tree, reinterpret_cast<const NMHDR*>(l)); return 0;
    case WM_MOUSEMOVE:
        if (tree.event_on_release == Event::drag_drop)
            SetCursor(LoadCursorA(nullptr, is_over_drop_target(window) ? IDC_CROSS : IDC_NO));
        return 0;
    case WM_LBUTTONUP: on_button_release(window, tree); return 0;
    // When something else takes the capture, a drag or double click that waits for its release is
    // dropped without an event.
    case WM_CAPTURECHANGED: tree.event_on_release.reset(); return 0;
    // Nothing may use tree after this, as it refers into the erased entry.
    case WM_NCDESTROY: trees.erase(found); return 0;
    default: return DefWindowProcA(window, message, w, l);
    }
}

} // namespace

void register_tree_class() {
    // Sees to it that the tree-view class exists, which create_tree needs for the inner window.
    InitCommonControls();
    WNDCLASSA window_class{};
    window_class.lpfnWndProc = tree_procedure;
    window_class.hInstance = this_library();
    window_class.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    window_class.lpszClassName = class_name;
    RegisterClassA(&window_class);
}

void unregister_tree_class() {
    // The map is emptied before the windows go. Otherwise WM_NCDESTROY would erase entries from
    // the very map that the loop walks through. The windows must be gone before the class, which
    // cannot be unregistered while one exists.
    for (const auto& [window, tree] : std::exchange(trees, {})) DestroyWindow(window);
    UnregisterClassA(class_name, this_library());
}

HWND create_tree(HWND parent, int control_id, int x, int y, int width, int height) {
    constexpr DWORD child = WS_CHILD | WS_VISIBLE;
    constexpr DWORD tree_style = TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS;
    const HWND window = CreateWindowExA(0, class_name, "", child | WS_CLIPCHILDREN, x, y, width, height, parent,
                                        reinterpret_cast<HMENU>(INT_PTR{control_id}), this_library(), nullptr);
    if (window == nullptr) return nullptr;
    const HWND view = CreateWindowExA(0, WC_TREEVIEWA, "", child | tree_style, 0, 0, width, height, window, nullptr,
                                      this_library(), nullptr);
    if (view == nullptr) {
        DestroyWindow(window);
        return nullptr;
    }
    // The Tree is moved into the map while it has no items yet. Later its nodes point to the root
    // inside it, so it must stay in place, and entries of a std::map do.
    trees.emplace(window, Tree{view});
    return window;
}

// Null for a window that is not one of our frames; otherwise the pointer holds until that window
// is destroyed.
TreeItems* items_of(HWND window) {
    const auto found = trees.find(window);
    return found != trees.end() ? &found->second.items : nullptr;
}

} // namespace wyn::tree_view
