#include "fields/input/field_input.h"

#include "core/converse/key_classifier.h"
#include "core/converse_record/converse_record.h"
#include "core/display/message_line.h"
#include "core/events/event_state.h"
#include "core/trace/trace.h"
#include "core/window_table/window_hooks.h"
#include "fields/display/subpanel_field.h"
#include "fields/editing/edit_state.h"
#include "fields/input/button_input.h"
#include "fields/input/custom_editor.h"
#include "fields/input/entry_input.h"
#include "fields/input/entry_typing.h"
#include "fields/input/list_input.h"
#include "fields/input/scroll_bar_input.h"
#include "fields/records/display_hooks.h"
#include "fields/records/field_kinds.h"
#include "fields/records/field_queries.h"
#include "fields/validation/exit_check.h"
#include "wyn/key_codes.h"
#include "wyn/records/converse_data.h"
#include "wyn/records/panel_def.h"
#include "wyn/records/window_def.h"

namespace wyn {
namespace {

KeyAction announce_entry() {
    converse_record.set(converse_data::ctrl_field_key, last_key());
    converse_record.set(converse_data::key, key::enter_field);
    trace_key(key::enter_field, current.window[window_def::panel_name]);
    return {Action::none, key_flag::program_exit};
}

// A field of an unknown kind takes no input, but the user must be able to get past it.
KeyAction pass_through() {
    focus_panel_window();
    return read_key_action();
}

KeyAction input_control(ControlKind kind) {
    scroll_to_panel_cell(current.field[field_def::row], current.field[field_def::col]);
    switch (kind) {
    case ControlKind::entry:
    case ControlKind::combo_box: return input_entry_field();
    case ControlKind::push_button: return input_push_button();
    case ControlKind::check_box:
    case ControlKind::radio_button: return input_check_field();
    case ControlKind::list_box: return input_list_box();
    case ControlKind::vertical_scroll_bar:
    case ControlKind::horizontal_scroll_bar: return input_scroll_bar();
    case ControlKind::image: return input_icon_field();
    default: return pass_through();
    }
}

KeyAction input_by_kind() {
    const ControlKind kind = current.field[field_def::ctrl_type];
    if (kind == ControlKind::custom) return edit_entry_field();
    if (kind != ControlKind::subpanel) return input_control(kind);
    return input_subpanel_field() ? key_action::to_program(Action::switch_window) : KeyAction{};
}

bool is_exit_for_program(KeyAction action) {
    if (action.has(key_flag::to_program) && is_keyed_button()) return false;
    return action.has(key_flag::leave) ||
           (action.has(key_flag::to_program) && current.panel[panel_def::force_control_field] &&
            edit_state.program_exit_field == 0 && !action.is(Action::select));
}

bool program_controls_exit(bool changed) {
    if (current.field.id() == events.clicked_field_id && last_key() != key::scroll_click) return false;
    const ProgramControl control = current.field[field_def::prog_ctrl];
    return control == ProgramControl::on_exit || control == ProgramControl::on_exit_or_select ||
           (control == ProgramControl::if_modified && changed);
}

} // namespace

KeyAction input_current_field() {
    if (current.field[field_def::return_on_entry] && last_key() != key::enter_field) return announce_entry();
    if (current.field[field_def::return_on_change] && last_key() != key::change_field)
        converse_record.set(converse_data::last_col, 0);
    show_field_hint(false, base_field_id());
    if (current.panel[panel_def::def_pb] != 0 && current.field[field_def::ctrl_type] != ControlKind::push_button)
        show_default_button_state(true);

    edit_state.field_exit_changed = false;
    const KeyAction action = input_by_kind();
    edit_state.keep_scroll_position = false;
    return action;
}

KeyAction finish_field_exit(KeyAction action, bool changed) {
    edit_state.field_exit_changed = changed;
    if (changed) converse_record.set(converse_data::chg_sw, YesNo::yes);
    if (edit_state.program_exit_field != current.field.id()) edit_state.program_exit_field = 0;

    const bool handed_over = is_exit_for_program(action) && program_controls_exit(changed);
    if (handed_over && current.panel[panel_def::force_control_field]) {
        // The key that returns comes round again after the program has seen the exit, and must then get through.
        if (!action.has(key_flag::leave)) events.pending_key = last_key();
        if (events.pending_key != key::none) edit_state.program_exit_field = current.field.id();
    } else {
        edit_state.program_exit_field = 0;
    }
    return handed_over ? action.with(key_flag::program_exit) : action;
}

void reset_field_input() {
    edit_state.reset();
    forget_kept_field_input();
    forget_entry_text();
}

} // namespace wyn
