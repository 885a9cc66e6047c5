/*
 * Makes, equips and shows the Windows window for the current entry of the window table.
 * create_panel_window leads: choose_lineage settles parent or owner and style, then a tab page
 * goes to create_tab_window and any other window to create_windows_window. Status bar, size,
 * title, menu and show state follow in that order. find_owner_window tells which window stands
 * behind the current one, for creation as well as for closing. The shared creation state holds the
 * clip style for later child windows and a combo box height measured with a session's first
 * window.
 */
#include "windows/creation/window_creation.h"

#include "core/configuration/configuration.h"
#include "core/configuration/options.h"
#include "core/fonts/fonts.h"
#include "core/panels/current.h"
#include "core/text/numbers.h"
#include "core/window_table/window_table.h"
#include "windows/classes/minor_windows.h"
#include "windows/classes/window_classes.h"
#include "windows/context/cell_metrics.h"
#include "windows/context/handles.h"
#include "windows/creation/tab_pages.h"
#include "windows/creation/window_styles.h"
#include "windows/desktop/child_captions.h"
#include "windows/dialogs/message_box.h"
#include "windows/field_windows/hints.h"
#include "windows/panel_window/activation.h"
#include "windows/sizing/size_change.h"
#include "windows/status_bar/status_bar.h"
#include "wyn/records/window_def.h"

#include <commctrl.h>

namespace wyn {
namespace {

// Both outlast END-SESSION.
struct CreationState {
    DWORD child_style = WS_CLIPSIBLINGS;
    int combo_alignment_height = 0;
};
CreationState creation;

// Where a new window stands among the others.
struct Lineage {
    HWND owner = nullptr; // the parent of a child window
    DWORD frame = 0;
    DWORD style = 0; // beside the frame
};

// If C is owned by B and B by A, the result for C is A; a window without an owner is returned
// itself. Windows destroys owned windows along with their owner, so a new window tied to A
// outlives B and C.
HWND top_of_owner_chain(HWND window) {
    while (const HWND owner = GetWindow(window, GW_OWNER)) window = owner;
    return window;
}

HWND owner_of_top_level_window(const Window& window, DWORD frame) {
    const WindowBorder border = window[window_def::bor_type];
    if (border == WindowBorder::unowned_dialog) return nullptr;
    // A window with the full frame stands alone, except for the border kind resizable, which is
    // owned if a neighbour exists.
    if (frame == frame_style::overlapped && border != WindowBorder::resizable) return nullptr;
    const HWND neighbour = find_owner_window(OwnerSearch::for_new_window);
    return neighbour != nullptr ? top_of_owner_chain(neighbour) : nullptr;
}

Lineage choose_lineage(const Window& window, int asked_owner) {
    const DWORD frame = window_style_for_kind(window);
    // Three outcomes: child of the OWNR-ID window, child of the host, or top-level window. An
    // OWNR-ID for which no parent is found falls through to the other two.
    if (window[window_def::ownr_id] != 0) {
        if (const HWND parent = find_owner_window(OwnerSearch::for_new_window)) {
            // Before the window is made, which may put it on top of the others.
            if (window[window_def::ownr_id] == window_def::foreign_owner) deactivate_top_child_caption(parent);
            return {parent, frame, WS_CHILD | creation.child_style};
        }
    }
    // Only while no entry of the table has a Windows window yet: that first one goes into the
    // host's corner, without a frame.
    if (window_layer.host_window != nullptr && find_owner_window(OwnerSearch::any_window) == nullptr) {
        window.set(window_def::row, 0);
        window.set(window_def::col, 0);
        return {window_layer.host_window, frame_style::none, WS_CHILD | WS_CLIPSIBLINGS};
    }
    HWND owner = owner_of_top_level_window(window, frame);
    if (owner == nullptr && asked_owner == window_def::foreground_owner) owner = foreground_window_of_thread();
    // Windows gives a caption to a top-level window that is neither child nor pop-up, so the two
    // frames without one need WS_POPUP.
    return {owner, frame, frame == frame_style::line || frame == frame_style::none ? WS_POPUP : 0};
}

void keep_only_move_and_close(HWND window) {
    const HMENU menu = GetSystemMenu(window, FALSE);
    if (menu == nullptr) return;
    // Runs from the end, because each deletion by position moves the later items up. Separators
    // and submenus have neither of the two commands and are deleted too.
    for (int position = GetMenuItemCount(menu) - 1; position >= 0; --position) {
        const UINT command = GetMenuItemID(menu, position);
        if (command != SC_MOVE && command != SC_CLOSE) DeleteMenu(menu, position, MF_BYPOSITION);
    }
}

HWND create_windows_window(const Window& window, const Lineage& lineage) {
    const DWORD extended = frame_edge_style(window) | (window[window_def::context_help] ? WS_EX_CONTEXTHELP : 0);
    DWORD style = lineage.frame | lineage.style;
    if (window[window_def::clip_children]) style |= WS_CLIPCHILDREN;
    // A window with an extended edge style gets no scroll bars, whatever its other options allow.
    if (extended == 0 && window_allows_scroll_bars(window, lineage.frame)) style |= WS_VSCROLL | WS_HSCROLL;

    const std::string class_name = window_class_name(is_divider(window) ? WindowClass::divider : WindowClass::panel);
    // The real place and size come later, from size_panel_window.
    const HWND handle = CreateWindowExA(extended, class_name.c_str(), nullptr, style, CW_USEDEFAULT, CW_USEDEFAULT,
                                        CW_USEDEFAULT, CW_USEDEFAULT, lineage.owner, nullptr, host_instance(), nullptr);
    if (handle == nullptr) return nullptr;

    if (extended != 0) keep_only_move_and_close(handle);
    if (is_divider(window)) {
        const bool vertical = window[window_def::bor_type] == WindowBorder::vertical_splitter;
        const DividerKind kind = vertical ? DividerKind::vertical : DividerKind::horizontal;
        // A divider keeps its direction in the user value of its window.
        SetWindowLongPtrA(handle, GWLP_USERDATA, static_cast<LONG_PTR>(kind));
    }
    return handle;
}

// Gives 0 without making a combo box when the option is absent or exactly "0". Otherwise a hidden
// one is created in the chosen font, measured and destroyed. The current window must have its
// handle by then, as it is the parent.
int measure_combo_alignment() {
    const std::optional<std::string> value = config_value("?ALN");
    if (!value || *value == "0") return 0;
    // Font 0 is the panel's own, so "00" measures too.
    const int font = value->starts_with('-') ? -parse_digits(*value) : parse_digits(*value);

    compute_cell_size();
    const Restore keep{current_font};
    select_font_color(font);
    const HWND combo = CreateWindowExA(0, WC_COMBOBOXA, nullptr, WS_CHILD | CBS_DROPDOWNLIST, 0, 0, 100, 100,
                                       window_handle(), nullptr, host_instance(), nullptr);
    SendMessageA(combo, WM_SETFONT, reinterpret_cast<WPARAM>(current_font.handle()), FALSE);
    const int height = height_of(window_rect_in(combo, HWND_DESKTOP));
    DestroyWindow(combo);
    return height;
}

void raise_child_window(HWND handle, int owner_id) {
    // A foreign parent takes its own way: the caption is switched on by message and the window
    // noted in captions, while other child windows go through the caption chain.
    if (owner_id == window_def::foreign_owner) {
        bring_to_top_active(handle);
        captions.foreign_owned_window = handle;
        return;
    }
    activate_caption_chain(nullptr);
    SetActiveWindow(handle);
    BringWindowToTop(handle);
    activate_caption_chain(handle);
}

// One flag brings every window to the front. The other requests count only for the first window of
// a session or the only one in the table: with two entries, a later window stays where it is.
bool opens_in_foreground(int asked_owner, bool first_of_session) {
    if (has_own_flag(own_flag::every_window_in_front)) return true;
    const bool asked = has_ibm_flag(ibm_flag::compatibility_mode) || asked_owner == window_def::unowned_in_front ||
                       has_own_flag(own_flag::first_window_in_front);
    return asked && (first_of_session || all_windows().size() == 1);
}

} // namespace

bool create_panel_window() {
    const Window window = current.window;
    const bool first_of_session = init_window_classes();
    cancel_hint_and_hover();

    // Kept before the reset below, since these two values are requests and not window names.
    // choose_lineage and opens_in_foreground still need to know them.
    const int asked_owner = window[window_def::ownr_id];
    if (asked_owner == window_def::foreground_owner || asked_owner == window_def::unowned_in_front)
        window.set(window_def::ownr_id, 0);
    // The caller's GUI-ID may still name the window that its record last described.
    set_window_handle(window, nullptr);
    const Lineage lineage = choose_lineage(window, asked_owner);
    // Not before choose_lineage: for a foreign owner, find_owner_window reads the parent from this
    // very field while the window has no handle.
    set_menu_handle(window, nullptr);
    // Only a child window can be a page; a tab page that came out as a top-level window is made
    // like any other.
    if (is_tab_page(window) && (lineage.style & WS_CHILD) != 0) return create_tab_window(lineage.owner);

    const HWND handle = create_windows_window(window, lineage);
    if (handle == nullptr) return false;
    set_window_handle(window, handle);

    // Needs the handle that was just recorded, and is done once for each session.
    if (first_of_session) creation.combo_alignment_height = measure_combo_alignment();
    if (window[window_def::status_bar]) create_status_bar();
    const ShowState show = window[window_def::hide_sw];
    size_panel_window(Sizing::first);
    if (window[window_def::title_rows] != 0) set_window_title_and_icon();
    if (window[window_def::menu_rows] != 0) set_menu_handle(window, create_window_menu(lineage.owner));

    // Such windows exist but are not shown; the hide switch holds back all of them.
    const bool shown = show != ShowState::hidden && show != ShowState::popup_menu && !main_options().hide_switch;
    if (shown) apply_show_state();
    if (window[window_def::ownr_id] != 0) raise_child_window(handle, window[window_def::ownr_id]);
    if (shown && opens_in_foreground(asked_owner, first_of_session)) bring_to_foreground_attached();
    return true;
}

HWND find_owner_window(OwnerSearch search) {
    const Window window = current.window;
    if (window[window_def::ownr_id] == window_def::foreign_owner) {
        // The program passes it where the menu's handle is kept once the window exists.
        const HWND handle = window_handle(window);
        return handle != nullptr ? GetParent(handle) : reinterpret_cast<HWND>(menu_handle(window));
    }
    // An empty Window starts the search at the head of the table instead of behind the current
    // window.
    const Window after = search == OwnerSearch::any_window ? Window{} : window;
    return window_handle(next_active_window(after, search != OwnerSearch::for_new_window));
}

HMENU create_window_menu(HWND owner) {
    const bool in_host = owner != nullptr && owner == window_layer.host_window;
    // A child window cannot have a menu bar, so one inside the host gets a pop-up menu instead.
    if (in_host || current.window[window_def::hide_sw] == ShowState::popup_menu) return CreatePopupMenu();

    const HMENU bar = CreateMenu();
    // SetMenu changes the client area and can send size messages at once; the flag is up while
    // they arrive.
    const Restore changing{size_changes.menu_bar_change, true};
    SetMenu(window_handle(), bar);
    return bar;
}

void create_status_bar() {
    const HWND window = window_handle();
    if (window == nullptr || status_bar_of(window) != nullptr) return;
    // Only the overlapped frame has a border that can be dragged, so only there does a size grip
    // make sense.
    const bool sizable = window_style_for_kind(current.window) == frame_style::overlapped;
    CreateStatusWindowA(WS_CHILD | WS_VISIBLE | (sizable ? SBARS_SIZEGRIP : 0), "", window, status_bar_control_id);
}

HWND status_bar_of(HWND window) { return GetDlgItem(window, status_bar_control_id); }

int status_bar_height(HWND window) {
    const HWND bar = status_bar_of(window);
    // A client rectangle starts at 0, so its bottom is the height.
    return bar != nullptr ? client_rect(bar).bottom : 0;
}

void place_status_bar(HWND window) {
    // A status bar works out its own place from its parent's client area on WM_SIZE, so the zero
    // size does no harm.
    if (const HWND bar = status_bar_of(window)) SendMessageA(bar, WM_SIZE, SIZE_RESTORED, 0);
}

DWORD control_clip_style() { return creation.child_style; }

void stop_clipping_siblings() { creation.child_style = 0; }

int combo_alignment_height() { return creation.combo_alignment_height; }

} // namespace wyn
