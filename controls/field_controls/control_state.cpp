#include "controls/field_controls/control_state.h"

#include "controls/colours/colour_cache.h"
#include "controls/colours/control_colours.h"
#include "controls/field_controls/field_control.h"
#include "controls/field_controls/hidden_controls.h"
#include "controls/hosted/control_values.h"
#include "core/configuration/configuration.h"
#include "core/text/text.h"
#include "fields/records/field_queries.h"
#include "windows/context/drawing.h"
#include "windows/context/handles.h"
#include "wyn/records/window_def.h"

namespace wyn {
namespace {

void show_and_enable(HWND control, bool shown, bool enabled) {
    if (!control) return;
    ShowWindow(control, shown ? SW_SHOWNA : SW_HIDE);
    if (shown) EnableWindow(control, enabled);
}

void set_read_only(bool read_only) {
    const ControlKind kind = current.field[field_def::ctrl_type];
    if (kind == ControlKind::image) set_hosted_read_only(read_only);
    else if (read_only || kind == ControlKind::entry) send_to_control(EM_SETREADONLY, read_only);
    if (kind == ControlKind::entry) redraw_field_control();
}

// Such an image is repainted by having the window paint what lies under it.
bool is_see_through_image() {
    if (current.field[field_def::ctrl_type] != ControlKind::image || current.window[window_def::clip_children])
        return false;
    const Border border = current.field[field_def::bor_type];
    return border == Border::button_none_rounded || border == Border::button_rounded_line ||
           has_transparent_background(current_field_colour_id());
}

} // namespace

void set_control_state(ControlState state, std::string_view value) {
    if (drawing.printing()) return;
    // A copy, since the value may lie in the panel and changing a control may make that grow.
    std::string data = padded(value, std::max(value.size(), as_size(current.field[field_def::item_len])));
    const bool shown = state != ControlState::hidden;
    show_and_enable(field_control_handle(), shown, state != ControlState::disabled);
    show_and_enable(spin_partner_handle(), shown, state == ControlState::editable);
    if (shown && state != ControlState::disabled) set_read_only(state == ControlState::read_only);
    // Without a value the control keeps the one it holds, which may be the user's.
    if (!value.empty() && is_hosted_control() && current.field[field_def::hosted_program_value])
        move_data_to_control(data);
}

void redraw_field_control() {
    const HWND control = field_control_handle();
    if (!control) return;
    if (is_see_through_image()) {
        const RECT area = window_rect_in(control, window_handle());
        InvalidateRect(window_handle(), &area, TRUE);
        return;
    }
    SendMessageW(control, WM_NCPAINT, 1, 0);
    InvalidateRect(control, nullptr, TRUE);
    UpdateWindow(control);
}

void destroy_field_control() {
    const Field field = current.field;
    const bool uncovers_window = field[field_def::off_screen] && is_transparent_field();
    for (const HWND control : {spin_partner_handle(), field_control_handle()})
        if (control) DestroyWindow(control);
    store_field_control_handle(field, nullptr);
    if (uncovers_window) update_current_window();
}

void update_current_window() {
    if (const HWND window = window_handle()) UpdateWindow(window);
}

bool is_field_hidden() { return (current.field.state() & field_state::applied_hidden) == field_state::applied_hidden; }

int three_d_mode() {
    if (current.window[window_def::use_3d_effects]) return 2;
    static const bool everywhere = config_switch("?U3D");
    return everywhere ? 2 : 0;
}

} // namespace wyn
