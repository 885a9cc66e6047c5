/*
 * Puts panel windows behind the tabs of a Windows tab control and keeps tabs, page windows and
 * window table in step. Each tab item carries its page's handle in lParam, so page_at leads from
 * index to page and index_of_page back. create_tab_window takes one of three ways: a page for an
 * existing strip, a new strip, or a page inside the owner's panel. Later calls reach the control
 * through the owner of the current window. A click returns through on_tab_notify, which hands the
 * page to window activation.
 */
#include "windows/creation/tab_pages.h"

#include "core/configuration/configuration.h"
#include "core/fonts/fonts.h"
#include "core/panels/current.h"
#include "core/window_table/position_units.h"
#include "core/window_table/unit_converters.h"
#include "core/window_table/window_table.h"
#include "windows/classes/guarded_procedure.h"
#include "windows/classes/window_classes.h"
#include "windows/context/cell_metrics.h"
#include "windows/context/handles.h"
#include "windows/context/themes.h"
#include "windows/creation/window_creation.h"
#include "windows/creation/window_styles.h"
#include "windows/events/focus.h"
#include "windows/panel_window/activation.h"
#include "windows/panel_window/appearance.h"
#include "wyn/records/panel_def.h"
#include "wyn/records/window_def.h"

#include <commctrl.h>

#include <optional>
#include <vector>

namespace wyn {
namespace {

// The bits of "?TAB", a digit.
namespace tab_option {
constexpr int take_focus = 0x01;
constexpr int several_rows = 0x02;
} // namespace tab_option

struct TabOptions {
    bool take_focus = false;
    bool several_rows = false;
};

// What one panel asks for holds for every later tab control of the process.
TabOptions& tab_options() {
    // Runs once, on the first call: "3" turns both options on, "2" only several_rows, and no
    // letter leaves both off. Afterwards tab_control_style can turn an option on, but not off
    // again.
    static TabOptions options = [] {
        const char letter = config_letter("?TAB");
        const int bits = letter != 0 ? letter - '0' : 0;
        return TabOptions{.take_focus = (bits & tab_option::take_focus) != 0,
                          .several_rows = (bits & tab_option::several_rows) != 0};
    }();
    return options;
}

bool is_tab_control(HWND window) { return is_of_class(window, WC_TABCONTROLA); }

// A tab control that the program handles is itself the Windows window of its pages' owner.
HWND tab_control_of(const Window& holder) {
    const HWND handle = window_handle(holder);
    // A null handle is returned before the class test; for an ordinary owner, the control is
    // looked for among its direct children.
    return handle == nullptr || is_tab_control(handle) ? handle : find_tab_control(handle);
}

// The item starts zeroed, so a query that fills in nothing, such as index -1 when no tab is
// selected, yields null.
HWND page_at(HWND tabs, int index) {
    TCITEMA item{};
    item.mask = TCIF_PARAM;
    SendMessageA(tabs, TCM_GETITEMA, index, reinterpret_cast<LPARAM>(&item));
    return reinterpret_cast<HWND>(item.lParam);
}

// Empty when the page has no tab in this control, which callers take as the sign to do nothing.
std::optional<int> index_of_page(HWND tabs, HWND page) {
    for (int index = 0; index < TabCtrl_GetItemCount(tabs); ++index)
        if (page_at(tabs, index) == page) return index;
    return {};
}

// Collects the direct children of the panel class, topmost first, into a list of their own, so
// that callers can hide or move them without depending on the live sibling chain.
std::vector<HWND> panel_children(HWND parent) {
    std::vector<HWND> children;
    for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
        if (is_of_class(child, WindowClass::panel)) children.push_back(child);
    return children;
}

// With null for the kept page, every panel child is hidden.
void hide_pages_but(HWND parent, HWND kept) {
    for (const HWND page : panel_children(parent))
        if (page != kept) ShowWindow(page, SW_HIDE);
}

void move_children_of_panel_class(HWND parent, const RECT& area) {
    for (const HWND page : panel_children(parent))
        MoveWindow(page, area.left, area.top, width_of(area), height_of(area), TRUE);
}

// What the tabs leave for the pages, in the control's own coordinates.
RECT page_area(HWND tabs) {
    RECT area = client_rect(tabs);
    // FALSE turns the control's rectangle into the room for pages; grow_around_page uses TRUE for
    // the opposite way.
    TabCtrl_AdjustRect(tabs, FALSE, &area);
    return area;
}

// Set when create_tab_strip replaces the procedure of its control. One value serves every strip,
// since they are all of the same window class.
WNDPROC standard_tab_procedure = nullptr;

// The program's own fields lie where the pages would, and must not be painted over.
LRESULT tab_strip_procedure(HWND tabs, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_PAINT) {
        const RECT area = page_area(tabs);
        // Must come before the standard procedure runs: what is validated here drops out of the
        // update region, so that only the tabs themselves get painted.
        ValidateRect(tabs, &area);
    }
    return CallWindowProcA(standard_tab_procedure, tabs, message, w, l);
}

DWORD tab_control_style(const Panel& panel) {
    TabOptions& options = tab_options();
    options.take_focus |= panel[panel_def::tabs_take_focus];
    options.several_rows |= panel[panel_def::tabs_multi_line];

    DWORD style = WS_CHILD | WS_CLIPSIBLINGS;
    if (panel[panel_def::tabs_vertical]) style |= TCS_VERTICAL;
    if (panel[panel_def::tabs_bottom_right]) style |= TCS_BOTTOM;
    if (panel[panel_def::clip_children]) style |= WS_CLIPCHILDREN;
    // The option works in reverse: unless some panel or the configuration asked for focus, the
    // tabs are told never to take it.
    if (!options.take_focus) style |= TCS_FOCUSNEVER;
    if (options.several_rows) style |= TCS_MULTILINE;
    return style;
}

HWND create_tab_control(HWND parent, const RECT& place, bool visible) {
    const Panel panel = current.panel;
    const HWND tabs =
        CreateWindowExA(0, WC_TABCONTROLA, nullptr, tab_control_style(panel) | (visible ? WS_VISIBLE : 0), place.left,
                        place.top, width_of(place), height_of(place), parent, nullptr, host_instance(), nullptr);
    // Without a panel, the control keeps its default theme and font.
    if (tabs == nullptr || !panel) return tabs;

    // Visual styles can only draw tabs along the top.
    if (panel[panel_def::tabs_vertical] || panel[panel_def::tabs_bottom_right] || panel[panel_def::tabs_old_style])
        switch_theme_off(tabs);
    // The font is chosen through the shared current_font, so the caller's choice is put back when
    // this function ends.
    const Restore keep{current_font};
    select_font_color(font_id::standard);
    SendMessageA(tabs, WM_SETFONT, reinterpret_cast<WPARAM>(current_font.handle()), FALSE);
    return tabs;
}

// In pixels, with its corner at 0,0. Needs the cell size that create_tab_window computes first.
RECT own_size(const Window& window) {
    return {0, 0, column_to_x(window[window_def::width]), row_to_y(window[window_def::height])};
}

// The current window becomes a bare tab control; the windows that it comes to own are its tabs.
bool create_tab_strip(HWND parent) {
    const Window window = current.window;
    RECT place = own_size(window);
    OffsetRect(&place, window[window_def::col] * window_x_unit(), window[window_def::row] * window_y_unit());
    const HWND tabs = create_tab_control(parent, place, window[window_def::hide_sw] != ShowState::hidden);
    if (tabs == nullptr) return false;

    standard_tab_procedure = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(tabs, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(guarded<tab_strip_procedure>)));
    // From here on control_clip_style returns 0, which select_current_tab also reads as a sign to
    // leave the hiding of pages to the program.
    stop_clipping_siblings();
    window.set(window_def::has_tab_control, true);
    // The record now names the tab control itself, so a later page of this owner gets it as
    // parent, and create_tab_window sends that page to add_page_to_strip.
    set_window_handle(window, tabs);
    return true;
}

// Adds the tab behind the last one and returns its index. Its lParam is still unset; create_page
// fills it in once the page window exists.
int append_tab(HWND tabs) {
    std::string text = window_title(current.window);
    TCITEMA item{};
    item.mask = TCIF_TEXT | TCIF_IMAGE;
    item.pszText = text.data();
    item.iImage = -1;
    return SendMessageA(tabs, TCM_INSERTITEMA, TabCtrl_GetItemCount(tabs), reinterpret_cast<LPARAM>(&item));
}

// Null, with the tab removed again, when Windows refuses.
HWND create_page(HWND parent, const RECT& area, HWND tabs, int index) {
    const DWORD clip = current.panel[panel_def::clip_children] ? WS_CLIPCHILDREN : 0;
    const HWND page = CreateWindowExA(0, window_class_name(WindowClass::panel).c_str(), nullptr,
                                      WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | clip, area.left, area.top,
                                      width_of(area), height_of(area), parent, nullptr, host_instance(), nullptr);
    if (page == nullptr) {
        TabCtrl_DeleteItem(tabs, index);
        return nullptr;
    }
    set_window_handle(current.window, page);

    TCITEMA item{};
    // Only the parameter is named in the mask, so the title from append_tab stays.
    item.mask = TCIF_PARAM;
    item.lParam = reinterpret_cast<LPARAM>(page);
    SendMessageA(tabs, TCM_SETITEMA, index, reinterpret_cast<LPARAM>(&item));
    // Selecting by message sends no TCN_SELCHANGE, so this does not come back through
    // on_tab_notify.
    TabCtrl_SetCurSel(tabs, index);
    return page;
}

// Such a page has no size: it only stands for its tab.
bool add_page_to_strip(HWND tabs) {
    const int index = append_tab(tabs);
    const RECT area = page_area(tabs);
    // Right equals left and bottom equals top, which makes the page 0 by 0 pixels. It is a sibling
    // of the strip, not its child, hence the parent of the strip here.
    if (create_page(GetParent(tabs), {area.left, area.top, area.left, area.top}, tabs, index) == nullptr) return false;
    BringWindowToTop(tabs);
    return true;
}

// Works from the page outwards. If a page of 0,0,300,200 came back as -4,-24,304,204, the control
// would become 308 wide and 228 high; only the size counts, since the control stays at 0,0.
void grow_around_page(HWND tabs, RECT page) {
    TabCtrl_AdjustRect(tabs, TRUE, &page);
    MoveWindow(tabs, 0, 0, width_of(page), height_of(page), TRUE);
}

// The first page brings the tab control: as large as a sizable owner, or else as the page needs.
bool add_page_to_owner(HWND parent) {
    const Window owner = owner_of(current.window);
    const RECT size = own_size(current.window);
    // Three cases fill the owner: it has the full overlapped frame, it has toolbar rows, or the
    // page gives no size of its own.
    const bool fills_owner = window_style_for_kind(owner) == frame_style::overlapped ||
                             owner[window_def::toolbar_rows] != 0 || IsRectEmpty(&size);

    HWND tabs = find_tab_control(parent);
    const bool first_page = tabs == nullptr;
    if (first_page) tabs = create_tab_control(parent, fills_owner ? client_rect(parent) : size, true);
    else hide_pages_but(parent, nullptr);
    if (tabs == nullptr) return false;
    owner.set(window_def::has_tab_control, true);

    // The tab goes in before the page area is asked for, since one more tab can start another row
    // and leave less room.
    const int index = append_tab(tabs);
    if (first_page && !fills_owner) grow_around_page(tabs, size);
    const RECT area = page_area(tabs);
    const HWND page = create_page(parent, area, tabs, index);
    if (page == nullptr) return false;
    // An added row shrinks the area for the earlier pages too, so they are all moved to the new
    // one.
    if (tab_options().several_rows) move_children_of_panel_class(parent, area);
    BringWindowToTop(page);
    return true;
}

// The page that was active last.
void show_another_page(HWND tabs) {
    for (const Window& window : all_windows()) {
        const HWND page = window_handle(window);
        const std::optional<int> index = index_of_page(tabs, page);
        // Windows that have no tab in this control are passed over; the first one that has a tab
        // wins.
        if (!index) continue;
        TabCtrl_SetCurSel(tabs, *index);
        // SW_SHOWNA shows the page without activating it.
        ShowWindow(page, SW_SHOWNA);
        BringWindowToTop(page);
        return;
    }
}

} // namespace

// The border kind is not enough: without an owner there is nothing to hold the tabs, and the
// window is treated as an ordinary one.
bool is_tab_page(const Window& window) {
    return window[window_def::bor_type] == WindowBorder::tab && window[window_def::ownr_id] != 0;
}

HWND find_tab_control(HWND parent) {
    // The null test matters, because FindWindowExA would take a null parent for the desktop and
    // search the top-level windows.
    return parent != nullptr ? FindWindowExA(parent, nullptr, WC_TABCONTROLA, nullptr) : nullptr;
}

bool create_tab_window(HWND parent) {
    compute_cell_size();
    // Tested before tabs_manual, so that a page of an existing strip does not become a strip
    // itself.
    if (is_tab_control(parent)) return add_page_to_strip(parent);
    return current.panel[panel_def::tabs_manual] ? create_tab_strip(parent) : add_page_to_owner(parent);
}

void select_current_tab() {
    const HWND tabs = tab_control_of(owner_of(current.window));
    const HWND page = window_handle();
    const std::optional<int> index = index_of_page(tabs, page);
    if (!index || TabCtrl_GetCurSel(tabs) == *index) return;
    // Hides the other pages only as long as no strip has been made in this process; after that
    // their visibility is left alone.
    if (control_clip_style() != 0) hide_pages_but(GetParent(page), page);
    TabCtrl_SetCurSel(tabs, *index);
}

void update_tab_text() {
    const HWND tabs = tab_control_of(owner_of(current.window));
    const std::optional<int> index = index_of_page(tabs, window_handle());
    if (!index) return;
    std::string text = window_title(current.window);
    TCITEMA item{};
    // The mask leaves lParam out, so the tab keeps its link to the page.
    item.mask = TCIF_TEXT;
    item.pszText = text.data();
    SendMessageA(tabs, TCM_SETITEMA, *index, reinterpret_cast<LPARAM>(&item));
}

// Must run while the current window still has its handle, as the tab is found by it.
void remove_tab() {
    const Window owner = owner_of(current.window);
    const HWND tabs = tab_control_of(owner);
    const std::optional<int> index = index_of_page(tabs, window_handle());
    if (!index) return;

    // Asked before the deletion, after which the index no longer stands for this page.
    const bool was_selected = TabCtrl_GetCurSel(tabs) == *index;
    TabCtrl_DeleteItem(tabs, *index);
    if (TabCtrl_GetItemCount(tabs) > 0) {
        // The closing page has lost its tab by now, so the search cannot pick it again.
        if (was_selected) show_another_page(tabs);
    } else if (tabs != window_handle(owner)) {
        DestroyWindow(tabs);
        owner.set(window_def::has_tab_control, false);
    }
}

// Counts from 0, and also gives 0 for a window without a tab.
int tab_index_of_window() {
    return index_of_page(tab_control_of(owner_of(current.window)), window_handle()).value_or(0);
}

// Here the current window is the owner of the pages, not a page as in most of the functions above.
Name tab_page_window_name(int index) {
    return window_of(page_at(tab_control_of(current.window), index))[window_def::name];
}

TabFocus tab_focus_state(bool may_take) {
    if (!is_tab_page(current.window) || !tab_options().take_focus) return TabFocus::none;
    const TabFocus before = focus.tab_focus;
    // With the focus on the tabs and the state held, the first call returns held and stores
    // leaving; the next call returns leaving. If the focus is elsewhere, the state may start over
    // as wanted below.
    if (before == TabFocus::held || before == TabFocus::leaving) {
        focus.tab_focus = TabFocus::leaving;
        if (GetFocus() == tab_control_of(owner_of(current.window))) return before;
    }
    if (!may_take) return TabFocus::none;
    return focus.tab_focus = TabFocus::wanted;
}

void on_tab_notify(const NMHDR& notification) {
    if (notification.code != TCN_SELCHANGE || !is_tab_control(notification.hwndFrom)) return;
    // The notification arrives after the change, so the current selection is already the clicked
    // tab.
    const HWND page = page_at(notification.hwndFrom, TabCtrl_GetCurSel(notification.hwndFrom));
    // Nothing is activated when the page is the current window already.
    if (page == nullptr || is_current_window(page)) return;
    // Set before the call below, which takes no argument to name the page.
    focus.pending_activation = page;
    activate_window_record();
}

void layout_tab_pages(int width, int height) {
    const HWND window = window_handle();
    const HWND tabs = find_tab_control(window);
    if (tabs == nullptr) return;
    // The control is resized first, because page_area measures its new client size.
    MoveWindow(tabs, 0, 0, width, height, TRUE);
    move_children_of_panel_class(window, page_area(tabs));
}

} // namespace wyn
