/*
 * Creates the list box of the current field and fills it. create_list_box makes the window from
 * the field's style and place, fills it by the kind of list that its value names, corrects its
 * height and only then shows it. Items pass through list_item_text on their way in, and selecting
 * by text must use the same form to find them again. The refill functions serve a control that
 * already exists.
 */
#include "controls/field_controls/list_control.h"

#include "controls/field_controls/control_subclass.h"
#include "controls/field_controls/field_control.h"
#include "controls/field_controls/item_list.h"
#include "controls/field_controls/list_items.h"
#include "controls/fonts/screen_fonts.h"
#include "controls/hosted/ocx_list.h"
#include "controls/printing/forms_hooks.h"
#include "controls/text/text_measure.h"
#include "core/configuration/configuration.h"
#include "core/text/text.h"
#include "core/window_table/window_hooks.h"
#include "windows/context/drawing.h"
#include "windows/context/handles.h"

namespace wyn {
namespace {

bool scrolls_sideways(const Field& field) {
    const SpecialFormat format = field[field_def::spec_fmt];
    return format == SpecialFormat::horizontal_scrolling || format == SpecialFormat::horizontal_no_tabs;
}

DWORD list_style(const Field& field) {
    const Usage usage = field[field_def::curs_skip];
    // LBS_USETABSTOPS makes the list expand the tabs that list_item_text puts into items.
    // LBS_NOTIFY reports selections and double clicks to the parent window.
    DWORD style = WS_VSCROLL | LBS_WANTKEYBOARDINPUT | LBS_NOTIFY | LBS_USETABSTOPS;
    // In a sorted list LB_ADDSTRING chooses the place, so an item's index need not match its
    // position in the value.
    if (usage != Usage::list_unsorted && usage != Usage::list_multi_unsorted) style |= LBS_SORT;
    if (usage == Usage::list_multi_sorted || usage == Usage::list_multi_unsorted)
        style |= LBS_EXTENDEDSEL | LBS_MULTIPLESEL;
    if (scrolls_sideways(field)) style |= WS_HSCROLL;
    // Without this style Windows cuts the height down to a whole number of items.
    if (field[field_def::exact_list_height]) style |= LBS_NOINTEGRALHEIGHT;
    if (field[field_def::bor_type] == Border::standard) style |= WS_BORDER;
    return style;
}

ControlPlace list_place(const Field& field) {
    ControlPlace place = field_control_place(field);
    const Border border = field[field_def::bor_type];
    if (border == Border::thin_3d) ++place.y;
    if (combo_alignment_height() != 0 &&
        (border == Border::thin_3d || (border == Border::standard && three_d_mode() == 0)))
        ++place.x;
    return place;
}

// Called once for each family. The list's handle travels in the last parameter, and a result other
// than zero keeps the enumeration going.
int CALLBACK add_font_family(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM list) {
    SendMessageW(reinterpret_cast<HWND>(list), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(font->lfFaceName));
    return TRUE;
}

// The forms product lists its printer's fonts.
void fill_font_families() {
    HDC printer = nullptr;
    if (config_prefix().starts_with('D')) forms_hook_get_hdc(&printer);
    const WindowDrawing window;
    // The null family name asks for one font of each family. When no printer context was obtained,
    // the window's own is used.
    EnumFontFamiliesW(printer ? printer : window.dc(), nullptr, add_font_family,
                      reinterpret_cast<LPARAM>(field_control_handle()));
}

void load_items(std::string_view value) {
    for (const std::string& item : take_items_to_load(value)) add_list_item(item);
}

// The display fills the other kinds, since what they list depends on the program's data.
void fill_new_list(std::string_view value) {
    // A new control holds none of the earlier items. With the mark still set, take_items_to_load
    // would hand over the last item alone.
    current.field.set(field_def::items_appended, false);
    switch (list_kind_of(value)) {
    case ListKind::items: return load_items(value);
    case ListKind::fonts: return fill_font_families();
    case ListKind::hosted_controls: return fill_ocx_list(field_control_handle());
    // DDL_EXCLUSIVE keeps ordinary files out, which leaves the drives, in the form "[-c-]".
    case ListKind::drives: send_text_to_control(LB_DIR, DDL_DRIVES | DDL_EXCLUSIVE, ""); return;
    default: return;
    }
}

// At least 1, because overfill_for_a_moment divides by it.
int item_height() { return std::max(static_cast<int>(send_to_control(LB_GETITEMHEIGHT)), 1); }

// The items that the value holds in whole pieces; none when it ends with a shorter one.
int whole_items_of(std::string_view value) {
    // With an ITEM-LEN of 10, 30 bytes count as 3 items and 35 bytes as 0.
    const size_t length = as_size(current.field[field_def::item_len]);
    return length == 0 || value.size() % length != 0 ? 0 : static_cast<int>(value.size() / length);
}

// A list settles its size once it has had a scroll bar, and the frame that we draw goes by that size.
void overfill_for_a_moment(int height, int items) {
    std::vector<LRESULT> added;
    // Adds blank rows until there are more than fit. At a height of 100 with rows of 16 the goal
    // is 100 / 16 + 2 = 8 rows, so a list of 3 items gets 5 more.
    for (int count = items; count < height / item_height() + 2; ++count)
        added.push_back(send_text_to_control(LB_ADDSTRING, 0, ""));
    // Deleting in the reverse order of adding keeps every stored index right, even in a sorted
    // list, where a later row can push an earlier one down.
    for (; !added.empty(); added.pop_back()) send_to_control(LB_DELETESTRING, added.back());
}

// A list of whole items that is lower than one of them shrinks to nothing.
void grow_to_one_item(HWND list, const ControlPlace& place) {
    const auto too_low = [&] { return height_of(window_rect_in(list, window_handle())) < item_height(); };
    // The upper limit for the loop, so that it ends even if the list stays too low: with rows of
    // 16 and a scroll bar of 17 it is 49 pixels.
    const int ample_height = 2 * item_height() + horizontal_scroll_height();
    // The height is measured before each step, so a list that is high enough is not moved at all.
    // No repaint is asked for, as create_list_box shows the list afterwards.
    for (int height = place.height + 1; height <= ample_height && too_low(); ++height)
        MoveWindow(list, place.x, place.y, place.width, height, FALSE);
}

void set_sideways_extent() {
    const WindowDrawing window;
    // The font must be selected before the measuring, since the extent is ITEM-LEN times the width
    // of an "A" in it: 40 characters of 8 pixels give 320. A list box does not work out this width
    // by itself, and without it offers no sideways scrolling.
    select_panel_font();
    send_to_control(LB_SETHORIZONTALEXTENT, current.field[field_def::item_len] * text_extent(L"A").width);
}

} // namespace

void create_list_box(std::string_view value) {
    // Field and value are copied because creating and filling a window sends messages, and the
    // later steps must still see the same field and text.
    const Field field = current.field;
    const std::string items{value};
    const ControlPlace place = list_place(field);
    const HWND list =
        create_field_control("LISTBOX", "", list_style(field), place, field_control_id(wants_coloured_control()));
    if (!list) return;
    guard_against_clicks(list);
    subclass_field_control();
    fill_new_list(items);
    if (field[field_def::bor_type] == Border::old_3d || field[field_def::bor_type] == Border::thin_3d)
        overfill_for_a_moment(place.height, whole_items_of(items));
    // Comes after the filling, when the list has settled its size, and needs the control itself to
    // learn the height of a row.
    grow_to_one_item(list, place);
    if (scrolls_sideways(field)) set_sideways_extent();
    ShowWindow(list, SW_SHOWNA);
    UpdateWindow(list);
}

bool has_tab_columns() {
    const SpecialFormat format = current.field[field_def::spec_fmt];
    return format == SpecialFormat::tab_stops || format == SpecialFormat::horizontal_scrolling;
}

std::string list_item_text(std::string_view item) {
    // Padding back to the old length makes up for the characters that the tabs save: "ab  cd" with
    // four trailing blanks becomes "ab", a tab, "cd" and five blanks, again 10 in all.
    return has_tab_columns() ? padded(blanks_to_tabs(item), item.size()) : std::string{item};
}

void add_list_item(std::string_view item) {
    // An item that starts with HIGH-VALUE goes in as a row of blanks.
    if (item.starts_with(high_value)) item = {};
    send_text_to_control(LB_ADDSTRING, 0, list_item_text(padded(item, as_size(current.field[field_def::item_len]))));
}

void fill_file_list(std::string_view path, ListKind kind) {
    std::string pattern{path};
    // A path that ends with a backslash gets "*.*" added, as does an empty one; other paths go to
    // LB_DIR as they stand, so they can carry a pattern of their own.
    if (pattern.empty() || pattern.ends_with('\\')) pattern += "*.*";
    send_to_control(LB_RESETCONTENT);
    send_text_to_control(LB_DIR, kind == ListKind::folders ? DDL_EXCLUSIVE | DDL_DRIVES | DDL_DIRECTORY : DDL_READWRITE,
                         pattern);
}

void fill_font_list(std::string_view value) {
    if (list_kind_of(value) != ListKind::fonts) return load_items(value);
    // load_items leaves the emptying to take_items_to_load, but the font families do not pass
    // through there, so the list is emptied here.
    if (!current.field[field_def::items_appended]) send_to_control(LB_RESETCONTENT);
    fill_font_families();
}

} // namespace wyn
