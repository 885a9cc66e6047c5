/*
 * Creates the Windows buttons for push button, check box and radio button fields and keeps their
 * caption, pressed state and check in step with the field. The functions work on the current
 * field, so it must be set before any call. Creation is followed by subclass_field_control, and
 * later changes go to the control as messages. Some buttons need an extra repaint after a change,
 * which needs_our_repaint decides from the window style.
 */
#include "controls/field_controls/button_control.h"

#include "controls/colours/field_colour.h"
#include "controls/field_controls/button_caption.h"
#include "controls/field_controls/control_subclass.h"
#include "controls/field_controls/field_control.h"
#include "controls/field_controls/hidden_controls.h"
#include "controls/printing/printer.h"
#include "core/configuration/options.h"
#include "core/converse_record/converse_record.h"
#include "core/text/measure_text.h"
#include "core/text/text.h"
#include "fields/records/field_kinds.h"
#include "fields/records/field_queries.h"
#include "fields/records/output_state.h"
#include "windows/context/drawing.h"
#include "windows/context/handles.h"
#include "wyn/key_codes.h"
#include "wyn/records/converse_data.h"

namespace wyn {
namespace {

// 240 is therefore 24 pixels, and the 160 of a choice button 16.
constexpr int push_button_height = 240; // in tenths of a pixel, for a field without a HEIGHT
constexpr int choice_button_height = 160;

std::string choice_caption(std::string_view caption) {
    return format_button_caption(trimmed(caption), Mnemonics::for_windows);
}

DWORD choice_button_type() {
    // A standard button cannot take a colour of its own, so a field that has one, or may get one
    // later, is owner-drawn from the start.
    if (field_color(FieldColour::raw) != 0 || current.field[field_def::allow_colour_change]) return BS_OWNERDRAW;
    // Not the automatic kinds: the converse decides which button carries the check.
    return current.field[field_def::ctrl_type] == ControlKind::check_box ? BS_CHECKBOX : BS_RADIOBUTTON;
}

// Check boxes and owner-drawn buttons do; a plain radio button repaints itself.
bool needs_our_repaint() {
    const HWND control = field_control_handle();
    // BS_OWNERDRAW is 0x0B, a mask of several bits and not one flag. BS_CHECKBOX (2) shares a bit
    // with it and passes, while BS_RADIOBUTTON (4) gives 0.
    return control && (window_style(control) & BS_OWNERDRAW) != 0;
}

} // namespace

void create_push_button(std::string_view caption) {
    caption = trimmed(caption);
    if (has_ibm_flag(ibm_flag::compatibility_mode)) caption.remove_prefix(measure_trimmed_text(caption).leading);
    const std::string text = trim_button_caption(caption);
    // A hidden field still gets its button, only without WS_VISIBLE.
    const DWORD style = (effective_output_state() == Protection::hidden ? 0 : WS_VISIBLE) |
                        (current.field[field_def::multi_line_button] ? BS_MULTILINE : 0);
    const HWND button =
        create_field_control("BUTTON", text, style, field_control_place(current.field, push_button_height),
                             field_control_id(wants_coloured_control()));
    subclass_field_control();
    // Paints the button at once instead of waiting for the message loop, and after subclassing, so
    // that the first paint already passes through the subclass.
    if (button) UpdateWindow(button);
}

void create_choice_button(std::string_view caption) {
    // Cuts the text to the size of the field's caption; a shorter one is taken whole.
    const std::string text = choice_caption(caption.substr(0, current.field[field_def::caption].size()));
    create_field_control("BUTTON", text, WS_VISIBLE | choice_button_type(),
                         field_control_place(current.field, choice_button_height), field_control_id(true));
    subclass_field_control();
}

void set_button_caption(std::string_view caption) {
    const bool push_button = current.field[field_def::ctrl_type] == ControlKind::push_button;
    send_text_to_control(WM_SETTEXT, 0, push_button ? trim_button_caption(caption) : choice_caption(caption));
}

void set_button_pressed(bool pressed) {
    const HWND button = field_control_handle();
    if (!button) return;
    // Pressing is skipped when the lowest style bit is set, which holds for BS_DEFPUSHBUTTON (1)
    // and also for BS_OWNERDRAW (0x0B). Releasing is skipped when the converse ended by timeout.
    if (pressed ? (window_style(button) & BS_DEFPUSHBUTTON) != 0 : converse_record[converse_data::key] == key::timeout)
        return;
    SendMessageW(button, BM_SETSTATE, pressed, 0);
    UpdateWindow(button);
}

void set_button_check(bool checked, std::string_view value) {
    // On paper there is no control to update, so the button is printed directly; `value` is used
    // only there.
    if (drawing.printing()) {
        if (!is_field_hidden()) print_button_field(checked, value);
        return;
    }
    send_to_control(BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED);
    // The check is sent even to a control that is not shown, so its state is right when it
    // appears; only the repaint is left out.
    if (!needs_our_repaint() || !current.field.has_state(field_state::shown)) return;
    if (is_transparent_field()) hide_control_if_repainted();
    else redraw_field_control();
}

void refresh_choice_control() {
    if (is_hosted_control()) send_to_control(WM_USER, 1);
    if (!is_choice_button() || !needs_our_repaint()) return;
    // A transparent control does not clear its own ground, so invalidating it alone would draw
    // over the old picture.
    if (is_transparent_field()) hide_control_until_repaint();
    else InvalidateRect(field_control_handle(), nullptr, TRUE);
}

} // namespace wyn
