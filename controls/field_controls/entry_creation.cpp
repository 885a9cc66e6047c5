#include "controls/colours/field_colour.h"
#include "controls/field_controls/control_subclass.h"
#include "controls/field_controls/entry_control.h"
#include "controls/field_controls/field_control.h"
#include "core/configuration/configuration.h"
#include "core/text/numbers.h"
#include "core/window_table/unit_converters.h"
#include "core/window_table/window_hooks.h"
#include "fields/format/field_format.h"
#include "fields/records/configured_defaults.h"
#include "fields/records/field_kinds.h"
#include "windows/classes/window_classes.h"
#include "windows/context/handles.h"
#include "windows/creation/window_creation.h"
#include "windows/panel_window/commands.h"
#include "wyn/records/panel_def.h"
#include "wyn/records/window_def.h"

#include <commctrl.h>

namespace wyn {
namespace {

bool has_line_border(const Field& field) {
    return field[field_def::bor_type] == Border::standard || field[field_def::bor_type] == Border::line;
}

int entry_control_id(const Field& field) {
    const FieldColour own = has_edit_option(edit_option::panel_colour) ? FieldColour::effective : FieldColour::raw;
    return field_control_id(field_color(own) != 0 || effective_cursor_colour(field[field_def::cur_colr]) != 0 ||
                            has_edit_option(edit_option::display_only_keeps_colour) ||
                            field[field_def::allow_colour_change]);
}

DWORD line_style(const Field& field) {
    if (!has_multi_line_usage(field) || field[field_def::output] == Protection::secure) return ES_AUTOHSCROLL;
    const Usage usage = field[field_def::curs_skip];
    DWORD style = ES_MULTILINE;
    if (usage != Usage::multi_line) style |= WS_VSCROLL | ES_AUTOVSCROLL;
    if (usage == Usage::horizontal_scroll) style |= WS_HSCROLL | ES_AUTOHSCROLL;
    if (field[field_def::output] == Protection::none && !field[field_def::no_return_in_multi_line])
        style |= ES_WANTRETURN;
    return style;
}

DWORD edit_style(const Field& field) {
    const LetterCase letter_case = default_case_of_field(field);
    DWORD style = WS_VISIBLE | line_style(field);
    if (has_line_border(field)) style |= WS_BORDER;
    if (field[field_def::justify] == Justify::right) style |= ES_RIGHT;
    if (field[field_def::justify] == Justify::centre) style |= ES_CENTER;
    if (is_secure_field(field)) style |= ES_PASSWORD;
    if (letter_case == LetterCase::upper) style |= ES_UPPERCASE;
    if (letter_case == LetterCase::lower) style |= ES_LOWERCASE;
    if (is_in_text_column(field)) style |= ES_MULTILINE;
    if (current.window[window_def::ownr_id] != 0) style |= control_clip_style();
    return style;
}

ControlPlace entry_place(const Field& field) {
    const bool flat = field[field_def::bor_type] == Border::flat;
    // About 24, 22 or 19 pixels, whatever the cell.
    return field_control_place(field, has_line_border(field) ? 240 : flat ? 224 : 192);
}

// A field without a height of its own can be made as high as the combo boxes beside it.
std::optional<int> aligned_height(const Field& field) {
    const int combo = combo_alignment_height();
    if (combo == 0 || field[field_def::height] != 0) return std::nullopt;
    if (has_line_border(field)) return combo + (three_d_mode() != 0 ? 2 : 0);
    if (field[field_def::bor_type] == Border::thin_3d) return combo - 2;
    if (field[field_def::bor_type] == Border::flat) return combo + 1;
    return std::nullopt;
}

bool scroll_bar_lies_outside() {
    static const bool osb_option = config_switch("?OSB");
    return osb_option;
}

ControlPlace edit_place(const Field& field, DWORD style) {
    ControlPlace place = entry_place(field);
    if (field[field_def::bor_type] == Border::thin_3d && field[field_def::height] != 0)
        place.height = height_to_cy(field[field_def::height] + 1);
    place.height = aligned_height(field).value_or(place.height);
    if ((style & WS_VSCROLL) != 0 && scroll_bar_lies_outside()) place.width += vertical_scroll_width();
    return place;
}

struct SpinRange {
    int low = 0;
    int high = 0;
};

SpinRange spin_range(const Field& field) {
    constexpr int most_digits = 9;
    const size_t length = as_size(field_data_length());
    const std::string_view limits = field[field_def::range_vals];
    if (length > 0 && limits.size() >= 2 * length)
        return {parse_long(limits.substr(0, length)), parse_long(limits.substr(length, length))};
    return {0, parse_long(std::string(std::clamp<int>(field[field_def::prog_len], 0, most_digits), '9'))};
}

void create_spin_partner(const Field& field, HWND edit, const ControlPlace& place) {
    // The partner writes its position into the edit, where the field's value is yet to come.
    const Restore not_typed{notifications.edit_text_guard, true};
    const SpinRange range = spin_range(field);
    InitCommonControls();
    const HWND partner =
        CreateUpDownControl(WS_CHILD | WS_VISIBLE | UDS_NOTHOUSANDS | UDS_ARROWKEYS | UDS_AUTOBUDDY | UDS_SETBUDDYINT,
                            place.x + width_to_cx(field[field_def::width]), place.y, place.height,
                            place.height - (three_d_mode() != 0 ? 2 : 0), window_handle(),
                            control_id::spin_partner + field.id(), host_instance(), edit, 0, 0, 0);
    SendMessageW(partner, UDM_SETRANGE32, range.low, range.high);
}

HWND create_edit(const Field& field) {
    const DWORD style = edit_style(field);
    const ControlPlace place = edit_place(field, style);
    const HWND edit = create_field_control("EDIT", "", style, place, entry_control_id(field));
    if (edit && field[field_def::curs_skip] == Usage::spin_button) create_spin_partner(field, edit, place);
    return edit;
}

HWND create_windowed_static(const Field& field) {
    return create_field_control(window_class_name(WindowClass::windowed_static), "", WS_VISIBLE, entry_place(field),
                                entry_control_id(field));
}

} // namespace

void create_edit_control() {
    const Field field = current.field;
    const HWND control = field[field_def::windowed_static] ? create_windowed_static(field) : create_edit(field);
    if (!control) return;
    subclass_field_control();
    if (current.panel[panel_def::entry_field_margins])
        SendMessageW(control, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELPARAM(2, 2));
}

} // namespace wyn
