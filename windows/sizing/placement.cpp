// Sizing and placing the current window as its entry says.
#include "core/panels/current.h"
#include "core/window_table/position_units.h"
#include "core/window_table/unit_converters.h"
#include "windows/classes/window_classes.h"
#include "windows/context/cell_metrics.h"
#include "windows/context/handles.h"
#include "windows/creation/window_creation.h"
#include "windows/creation/window_styles.h"
#include "windows/mouse/capture.h"
#include "windows/sizing/size_change.h"
#include "wyn/records/window_def.h"

namespace wyn {
namespace {

enum class Centring { none, on_screen, in_owner };

// What the entry asks for. It is read once, because the messages that sizing causes write to the entry.
struct Request {
    Window window;
    HWND handle = nullptr;
    bool first = false;
    Centring centring = Centring::none;
    POINT position{};
    RECT old_client{};
    int width = 0; // cells
    int height = 0;
    bool shows_whole_width = false;
    bool shows_whole_height = false;
    bool width_unchanged = false;
    bool horizontal_bar = false;
    bool vertical_bar = false;

    bool has_owner() const { return window[window_def::ownr_id] != 0; }
    bool in_host() const {
        return window_layer.host_window != nullptr && GetAncestor(handle, GA_PARENT) == window_layer.host_window;
    }
};

Centring take_centring(const Window& window) {
    const int row = window[window_def::row];
    if (row != window[window_def::col] || (row != window_def::centre_on_screen && row != window_def::centre_in_owner))
        return Centring::none;
    window.set(window_def::row, 0);
    window.set(window_def::col, 0);
    return row == window_def::centre_on_screen ? Centring::on_screen : Centring::in_owner;
}

void choose_scroll_bars(Request& request) {
    const Window& window = request.window;
    if (!window_allows_scroll_bars(window, window_style_for_kind(window)) || panel_follows_size(window)) return;
    const ScrollBars mode = window[window_def::sbar_sw];
    const bool may_add_bar =
        request.first || request.has_owner() || window[window_def::horizontal_bar_shown] || !request.width_unchanged;
    request.horizontal_bar = mode != ScrollBars::none && may_add_bar && request.width < window[window_def::tot_width];
    request.vertical_bar =
        mode == ScrollBars::paging || (mode != ScrollBars::none && request.height < window[window_def::tot_height]);
}

Request read_request(const Window& window, Sizing sizing) {
    Request request{.window = window, .handle = window_handle(window), .first = sizing == Sizing::first};
    request.centring = take_centring(window);
    request.position = {window[window_def::col] * window_x_unit(), window[window_def::row] * window_y_unit()};
    request.width = window[window_def::width];
    request.height = window[window_def::height];
    request.shows_whole_width = request.width == window[window_def::tot_width];
    request.shows_whole_height = request.height == window[window_def::tot_height];
    request.old_client = client_rect(request.handle);
    request.width_unchanged = cell_scale().columns_in(request.old_client.right) == request.width;
    choose_scroll_bars(request);
    return request;
}

// The scroll bars take whole cells out of the window's size.
SIZE client_size(const Request& request) {
    const int bar_columns = request.vertical_bar ? cell_scale().columns_covering(vertical_scroll_width()) : 0;
    const int bar_rows = request.horizontal_bar ? cell_scale().rows_covering(horizontal_scroll_height()) : 0;
    return {column_to_x(request.width - bar_columns), row_to_y(request.height - bar_rows)};
}

// A panel that was as large as its window stays so.
void store_size(const Request& request, SIZE client) {
    const Window& window = request.window;
    window.set(window_def::width, cell_scale().columns_covering(client.cx));
    window.set(window_def::height, cell_scale().rows_covering(client.cy));
    if (request.shows_whole_width) window.set(window_def::tot_width, window[window_def::width]);
    // Under a toolbar it at first also gets the room of the parent's menu bar, which is still empty.
    const bool room_is_lent =
        request.first && window[window_def::toolbar_rows] != 0 && window[window_def::height] > request.height;
    if (request.shows_whole_height && !room_is_lent) window.set(window_def::tot_height, window[window_def::height]);
}

// Windows sends no WM_MOVE to a window that stays where it is, so the entry is corrected here.
void keep_frame_in_sight(const Window& window, RECT& outer) {
    const POINT shift{std::max<LONG>(-outer.left, 0), std::max<LONG>(-outer.top, 0)};
    OffsetRect(&outer, shift.x, shift.y);
    window.add(window_def::col, shift.x / window_x_unit());
    window.add(window_def::row, shift.y / window_y_unit());
}

RECT outer_rect(const Request& request, SIZE client) {
    const Window& window = request.window;
    RECT outer{0, 0, client.cx + (request.vertical_bar ? vertical_scroll_width() : 0),
               client.cy + (request.horizontal_bar ? horizontal_scroll_height() : 0)};
    OffsetRect(&outer, request.position.x, request.position.y);
    if (request.in_host()) return outer;

    const bool has_menu = window[window_def::menu_rows] != 0;
    AdjustWindowRectEx(&outer, window_style_for_kind(window), has_menu, frame_edge_style(window));
    if (request.first || (request.has_owner() && IsZoomed(request.handle))) {
        if (!window[window_def::no_visibility_adjustment]) keep_frame_in_sight(window, outer);
        if (has_menu) ++outer.bottom;
    }
    return outer;
}

// In the coordinates that the window is moved in.
RECT centring_area(const Request& request) {
    const HWND owner =
        request.centring == Centring::in_owner ? find_owner_window(OwnerSearch::owner_or_later) : nullptr;
    RECT area = owner != nullptr ? client_rect(owner)
                                 : RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    const POINT corner = point_in(GetAncestor(request.handle, GA_PARENT), {0, 0}, owner);
    OffsetRect(&area, corner.x, corner.y);
    return area;
}

RECT free_place(const Request& request, RECT outer) {
    if (request.first) outer.bottom += status_bar_height(request.handle);
    else if (!request.has_owner() && request.width_unchanged)
        outer.right = outer.left + width_of(window_rect_in(request.handle, HWND_DESKTOP));

    if (request.centring != Centring::none) {
        const RECT area = centring_area(request);
        OffsetRect(&outer, area.left + (width_of(area) - width_of(outer)) / 2 - outer.left,
                   area.top + (height_of(area) - height_of(outer)) / 2 - outer.top);
    }
    return outer;
}

// As wide as the parent, and from the window's top down to the parent's bottom or status bar.
RECT rest_of_parent(HWND parent, const RECT& outer) {
    const RECT client = client_rect(parent);
    return {outer.left, outer.top, outer.left + client.right, client.bottom - status_bar_height(parent)};
}

void move_window(const Request& request, const RECT& place) {
    // Later sizings need their WM_SIZE, which moves anchored fields and child windows.
    const Restore in_hand{size_changes.window_in_hand, request.first ? request.handle : nullptr};
    const RECT with_bars = client_rect(request.handle);
    MoveWindow(request.handle, place.left, place.top, width_of(place), height_of(place), TRUE);
    const RECT now = client_rect(request.handle);
    // When only a scroll bar has changed the size, the one WM_SIZE that came was passed over.
    if (EqualRect(&now, &with_bars) && !EqualRect(&now, &request.old_client)) follow_client_size(request.handle);
    place_status_bar(request.handle);
}

void store_minimum_size(const Request& request, const RECT& place) {
    if (!request.first || is_divider(request.window) || !request.window[window_def::minimum_size]) return;
    SetWindowLongPtrA(request.handle, GWLP_USERDATA, MAKELONG(width_of(place), height_of(place)));
}

// A menu bar takes its room only once it has options; that room is not the panel's.
int room_kept_for_menu(const Request& request) {
    const bool to_come = request.window[window_def::menu_rows] != 0 && !request.has_owner() && !request.in_host() &&
                         GetMenuItemCount(GetMenu(request.handle)) <= 0;
    return to_come ? GetSystemMetrics(SM_CYMENU) : 0;
}

} // namespace

void size_panel_window(Sizing sizing) {
    if (window_handle() == nullptr) return;
    compute_cell_size();
    const Request request = read_request(current.window, sizing);
    const SIZE client = client_size(request);
    const RECT outer = outer_rect(request, client);

    show_window_scroll_bar(SB_HORZ, request.horizontal_bar);
    if (request.vertical_bar || request.window[window_def::sbar_sw] != ScrollBars::paging)
        show_window_scroll_bar(SB_VERT, request.vertical_bar);
    // Else the room that one bar takes would make WM_SIZE ask for the other.
    store_size(request, client);

    const HWND parent = GetParent(request.handle);
    if (request.in_host() || (request.window[window_def::toolbar_rows] != 0 && parent != nullptr)) {
        if (!IsIconic(parent)) move_window(request, rest_of_parent(parent, outer));
    } else {
        const RECT place = free_place(request, outer);
        move_window(request, place);
        store_minimum_size(request, place);
    }

    const RECT measured = client_rect(request.handle);
    store_size(request, {measured.right, measured.bottom - room_kept_for_menu(request)});
    refresh_capture_area();
}

} // namespace wyn
