#include "controls/field_controls/field_control.h"

#include "controls/colours/field_colour.h"
#include "controls/fills/pixel_fills.h"
#include "controls/fonts/screen_fonts.h"
#include "controls/text/wide_text.h"
#include "core/fonts/fonts.h"
#include "core/window_table/window_hooks.h"
#include "fields/records/field_kinds.h"
#include "windows/context/drawing.h"
#include "windows/context/window_scope.h"
#include "wyn/records/font_def.h"
#include "wyn/records/panel_def.h"
#include "wyn/records/value_tables.h"
#include "wyn/records/window_def.h"

#include <commctrl.h>

namespace wyn {
namespace {

bool is_edit(const Field& field) {
    return field[field_def::ctrl_type] == ControlKind::entry && !field[field_def::windowed_static];
}

bool has_client_edge(const Field& field) {
    const ControlKind kind = field[field_def::ctrl_type];
    const Border border = field[field_def::bor_type];
    return three_d_mode() != 0 && (border == Border::standard || border == Border::flat) &&
           (is_edit(field) || kind == ControlKind::list_box || kind == ControlKind::combo_box);
}

// The stock fonts lack the character that hides a password.
void* font_for(const Field& field) {
    if (is_edit(field) && is_secure_field(field) && current_font[font_def::id] <= 0) select_secure_entry_font();
    return current_font.handle();
}

} // namespace

HWND field_control_handle(const Field& field) {
    // Occurrences share the high half, so only the low one tells whether there is a control.
    return field[field_def::handle.low] != 0 ? reinterpret_cast<HWND>(field[field_def::handle]) : nullptr;
}

void store_field_control_handle(const Field& field, HWND control) {
    if (control || field[field_def::repeat_id] == 0) field.set(field_def::handle, reinterpret_cast<uintptr_t>(control));
    else field.set(field_def::handle.low, 0);
}

ControlPlace field_control_place(const Field& field, int default_height) {
    const int height = field[field_def::height];
    const int cell_height = std::max<int>(current.window[window_def::cell_height], 1);
    const RECT area = cell_rectangle(field.panel()[panel_def::row] + field[field_def::row],
                                     field.panel()[panel_def::col] + field[field_def::col], field[field_def::width],
                                     height != 0 ? height : default_height / cell_height);
    return {area.left, area.top, width_of(area), height_of(area)};
}

int field_control_id(bool coloured) {
    return (coloured ? control_id::coloured : control_id::plain) + current.field.id();
}

bool wants_coloured_control() {
    return field_color(FieldColour::raw) > colr::window || current.field[field_def::allow_colour_change];
}

HWND create_field_control(std::string_view class_name, std::string_view text, DWORD style, ControlPlace place, int id) {
    if (drawing.printing()) return nullptr;
    const Field field = current.field;
    const bool client_edge = has_client_edge(field);
    if (client_edge && is_edit(field) && field[field_def::bor_type] == Border::standard) {
        --place.y;
        if (combo_alignment_height() != 0) --place.x;
    }
    void* const font = font_for(field);
    const HWND control =
        CreateWindowExW(client_edge ? WS_EX_CLIENTEDGE : 0, to_wide(class_name).c_str(), to_wide(text).c_str(),
                        WS_CHILD | (style & ~WS_VISIBLE), place.x, place.y, place.width, place.height, window_handle(),
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), host_instance(), nullptr);
    store_field_control_handle(field, control);
    if (!control) return nullptr;
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    if (is_edit(field)) SendMessageW(control, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
    // Not before now: showing it erases it, and until its handle is stored we cannot tell it its colour.
    if ((style & WS_VISIBLE) != 0) ShowWindow(control, SW_SHOWNA);
    return control;
}

HWND spin_partner_handle() {
    const Field& field = current.field;
    if (!is_edit(field) || field[field_def::curs_skip] != Usage::spin_button) return nullptr;
    // The panels of one window may use the same field id, so the control's id alone will not do.
    const HWND control = field_control_handle();
    if (!control) return nullptr;
    for (HWND other = GetWindow(control, GW_HWNDFIRST); other; other = GetWindow(other, GW_HWNDNEXT))
        if (GetDlgCtrlID(other) == control_id::spin_partner + field.id() &&
            reinterpret_cast<HWND>(SendMessageW(other, UDM_GETBUDDY, 0, 0)) == control)
            return other;
    return nullptr;
}

LRESULT send_to_control(UINT message, WPARAM w, LPARAM l) {
    const HWND control = field_control_handle();
    return control ? SendMessageW(control, message, w, l) : 0;
}

LRESULT send_text_to_control(UINT message, WPARAM w, std::string_view text) {
    return send_to_control(message, w, reinterpret_cast<LPARAM>(to_wide(text).c_str()));
}

std::wstring window_text(HWND control) {
    std::wstring text(as_size(SendMessageW(control, WM_GETTEXTLENGTH, 0, 0)) + 1, L'\0');
    text.resize(as_size(SendMessageW(control, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
    return text;
}

bool control_in_paint_area(HWND control) {
    const RECT painted = paint_rect();
    if (painted.bottom == painted.top) return true;
    const RECT area = window_rect_in(control, window_handle());
    RECT common{};
    return IntersectRect(&common, &area, &painted) != FALSE;
}

} // namespace wyn
