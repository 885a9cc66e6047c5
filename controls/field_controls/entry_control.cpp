#include "controls/field_controls/entry_control.h"

#include "controls/field_controls/field_control.h"
#include "controls/field_controls/hidden_controls.h"
#include "controls/text/wide_text.h"
#include "core/events/event_state.h"
#include "core/repeats/repeat_groups.h"
#include "core/text/measure_text.h"
#include "core/text/text.h"
#include "fields/editing/edit_state.h"
#include "windows/context/handles.h"
#include "windows/panel_window/commands.h"
#include "wyn/records/panel_def.h"
#include "wyn/records/repeat_def.h"

namespace wyn {
namespace {

bool is_entry(const Field& field) { return field[field_def::ctrl_type] == ControlKind::entry; }

bool has_program_data(const Field& field) { return static_cast<bool>(field.panel().runtime().field_data); }

bool is_justified(const Field& field) {
    return field[field_def::justify] == Justify::right || field[field_def::justify] == Justify::centre;
}

bool is_being_redisplayed() { return field_control_handle() == notifications.control_being_redisplayed; }

std::string_view shown_part(const Field& field, std::string_view text, ControlText form) {
    if (has_multi_line_usage(field)) {
        // The last byte of the program's field is never shown, just as it is never read back.
        if (has_program_data(field) && field[field_def::prog_len] > 0)
            text = text.substr(0, field[field_def::prog_len] - 1);
        text = trimmed(text);
    } else if (form != ControlText::exact && !is_in_text_column(field)) {
        text = trimmed(text);
    }
    if (!is_justified(field)) return text;
    const TextExtent extent = measure_trimmed_text(text);
    return text.substr(extent.leading, extent.length);
}

void replace_edit_text(const Field& field, std::string_view text) {
    const bool keeps_selection = is_entry(field) && events.clicked_field_id == field.id();
    const bool keeps_offset =
        field[field_def::curs_skip] == Usage::multi_scroll && field[field_def::hold_scroll_offset];
    const EditSelection selection = keeps_selection ? get_edit_selection() : EditSelection{};
    const LRESULT first_line = keeps_offset ? send_to_control(EM_GETFIRSTVISIBLELINE) : 0;

    send_text_to_control(WM_SETTEXT, 0, text);
    if (keeps_offset) send_to_control(EM_LINESCROLL, 0, first_line);
    if (keeps_selection) send_to_control(EM_SETSEL, selection.start, selection.start + selection.length);
    if (field[field_def::allow_colour_change]) send_to_control(WM_NCPAINT, 1);
}

void replace_static_text(const Field& field, std::string_view text) {
    send_text_to_control(WM_SETTEXT, 0, text);
    if (!field.has_state(field_state::shown)) return;
    if (is_transparent_field()) hide_control_if_repainted();
    else if (current.panel[panel_def::initial_sw] == InitialState::displayed)
        InvalidateRect(field_control_handle(), nullptr, TRUE);
}

int text_length_of(const Field& field) {
    if (!is_entry(field) || !has_multi_line_usage(field)) return edit_capacity;
    return field[has_program_data(field) ? field_def::prog_len : field_def::max_len];
}

} // namespace

bool has_multi_line_usage(const Field& field) {
    const Usage usage = field[field_def::curs_skip];
    return usage == Usage::multi_line || usage == Usage::multi_scroll || usage == Usage::horizontal_scroll;
}

bool is_in_text_column(const Field& field) {
    return repeat_of(field)[repeat_def::hor_shift] == repeat_def::scroll_text;
}

void set_control_text(std::string_view text, ControlText form) {
    const Field field = current.field;
    if (!field_control_handle()) return;
    if (form == ControlText::whole) {
        send_text_to_control(WM_SETTEXT, 0, text);
        return;
    }
    if (is_in_text_column(field) && is_being_redisplayed()) return;

    const std::string shown{shown_part(field, text, form)};
    const Restore not_typed{notifications.edit_text_guard, true};
    if (field[field_def::windowed_static]) replace_static_text(field, shown);
    else replace_edit_text(field, shown);
}

bool read_control_text(Bytes buffer) {
    const Field field = current.field;
    const bool modified = is_entry(field) && send_to_control(EM_GETMODIFY) != 0;
    if (is_entry(field) && has_multi_line_usage(field) && field[field_def::spec_fmt] == SpecialFormat::mark_line_ends)
        send_to_control(EM_FMTLINES, TRUE);
    if (!modified && field[field_def::ctrl_type] != ControlKind::combo_box) return false;

    buffer = slice(buffer, 0, as_size(text_length_of(field)));
    copy_padded(buffer, get_control_text(buffer.size()));
    if (modified) send_to_control(EM_SETMODIFY, FALSE);
    return modified;
}

std::string get_control_text(size_t size) {
    const HWND control = field_control_handle();
    if (!control || size == 0) return {};
    return from_wide(window_text(control).substr(0, size - 1), size);
}

void set_edit_selection(int start, int length) {
    const auto select = [](int from, int to) { send_to_control(EM_SETSEL, from, to); };
    switch (length) {
    case edit_selection::none: return select(-1, -1);
    case edit_selection::caret_only: return select(start, start);
    case edit_selection::all:
        // A selection that the mouse is still making would undo ours.
        send_to_control(WM_LBUTTONUP);
        return select(0, -1);
    default: return select(start, start + length);
    }
}

EditSelection get_edit_selection() {
    DWORD start = 0;
    DWORD end = 0;
    send_to_control(EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return {static_cast<int>(start), static_cast<int>(end - start)};
}

void scroll_edit_to_char(int index) {
    if (is_being_redisplayed()) return;
    const int first_visible = LOWORD(send_to_control(EM_CHARFROMPOS));
    if (first_visible == index) return;
    const Restore not_scrolled_by_user{notifications.own_edit_scroll, true};
    send_to_control(EM_LINESCROLL, index - first_visible);
}

void refresh_edit_control() {
    const Field& field = current.field;
    const HWND control = field_control_handle();
    if (!control || !is_entry(field)) return;
    const bool single_line = (window_style(control) & ES_MULTILINE) == 0;
    if (single_line || has_multi_line_usage(field) || is_justified(field)) UpdateWindow(control);
}

} // namespace wyn
