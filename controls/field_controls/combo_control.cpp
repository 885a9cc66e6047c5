#include "controls/field_controls/combo_control.h"

#include "controls/colours/control_colours.h"
#include "controls/field_controls/control_subclass.h"
#include "controls/field_controls/entry_control.h"
#include "controls/field_controls/field_control.h"
#include "controls/field_controls/item_list.h"
#include "core/text/text.h"
#include "core/window_table/window_hooks.h"
#include "fields/records/configured_defaults.h"
#include "wyn/records/window_def.h"

namespace wyn {
namespace {

constexpr WPARAM no_combo_item = static_cast<WPARAM>(-1);

bool has_edit_part(const Field& field) {
    const FieldType type = field[field_def::type];
    return type == FieldType::drop_down_fixed ||
           (type != FieldType::drop_down_no_entry && field[field_def::output] != Protection::protect);
}

DWORD combo_style(const Field& field) {
    DWORD style = WS_VSCROLL;
    if (field[field_def::type] == FieldType::drop_down_fixed) style |= CBS_SIMPLE;
    else style |= has_edit_part(field) ? CBS_DROPDOWN : CBS_DROPDOWNLIST;
    if (field[field_def::curs_skip] == Usage::combo_sorted) style |= CBS_SORT;
    if (field[field_def::exact_list_height]) style |= CBS_NOINTEGRALHEIGHT;
    if (field[field_def::output] == Protection::none) {
        const LetterCase letter_case = default_case_of_field(field);
        if (letter_case == LetterCase::lower) style |= CBS_LOWERCASE;
        if (letter_case == LetterCase::upper) style |= CBS_UPPERCASE;
    }
    return style;
}

// The height covers the dropped-down list too.
ControlPlace combo_place(const Field& field) {
    ControlPlace place = field_control_place(field);
    const Border border = field[field_def::bor_type];
    if (border == Border::thin_3d) --place.y;
    if (combo_alignment_height() != 0 && (border == Border::thin_3d || border == Border::none)) {
        --place.x;
        --place.y;
    }
    return place;
}

// A combo box's parts ask it for their colours, not the panel window.
std::optional<LRESULT> combo_colour_proc(HWND combo, UINT message, WPARAM w, LPARAM) {
    switch (message) {
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORSCROLLBAR:
        if (const HBRUSH brush = answer_control_colour(reinterpret_cast<HDC>(w), combo, 0))
            return reinterpret_cast<LRESULT>(brush);
        break;
    }
    return std::nullopt;
}

void add_combo_item(std::string_view item) {
    send_text_to_control(CB_ADDSTRING, 0, padded(item, as_size(current.field[field_def::item_len])));
}

// Selects the first item that begins with the text.
bool find_combo_item(std::string_view text) { return send_text_to_control(CB_SELECTSTRING, no_combo_item, text) >= 0; }

} // namespace

void create_combo_field(std::string_view value) {
    const std::string items{value};
    const HWND combo = create_field_control("COMBOBOX", "", combo_style(current.field), combo_place(current.field),
                                            field_control_id(true));
    if (!combo) return;
    add_message_filter(combo, combo_colour_proc);
    guard_against_clicks(combo);
    subclass_field_control();
    current.field.set(field_def::items_appended, false);
    load_combo_items(items);
    ShowWindow(combo, SW_SHOWNA);
    if (current.window[window_def::init_sw] != InitState::done) UpdateWindow(combo);
}

void load_combo_items(std::string_view value) {
    for (const std::string& item : take_items_to_load(value)) add_combo_item(item);
}

void set_combo_value(std::string_view value) {
    const std::string text{value.substr(0, as_size(current.field[field_def::item_len]))};
    if (has_edit_part(current.field)) return set_control_text(text);
    if (find_combo_item(text)) return;
    if (!current.field[field_def::return_on_drop_down]) {
        send_to_control(CB_SETCURSEL, no_combo_item);
        return;
    }
    // The program supplies the items when the list drops down; until then the value is the only one.
    send_to_control(CB_RESETCONTENT);
    add_combo_item(text);
    find_combo_item(text);
}

int get_combo_selection() { return static_cast<int>(send_to_control(CB_GETCURSEL)); }

void open_combo_dropdown() { send_to_control(CB_SHOWDROPDOWN, TRUE); }

void close_combo_dropdown() {
    if (current.window[window_def::no_tabs_sw] == 0 && current.field[field_def::ctrl_type] == ControlKind::combo_box)
        send_to_control(CB_SHOWDROPDOWN, FALSE);
}

} // namespace wyn
