// Push buttons, radio buttons and check boxes, and the pushed look of a panel's default button.
#include "controls/field_controls/button_control.h"
#include "core/text/text.h"
#include "fields/display/applied_state.h"
#include "fields/display/kind_display.h"
#include "fields/display/show_field.h"
#include "fields/records/field_queries.h"
#include "fields/records/field_text.h"
#include "fields/records/program_selection.h"
#include "fields/records/selection_state.h"
#include "wyn/records/field_def.h"
#include "wyn/records/panel_def.h"

namespace wyn {
namespace {

bool is_push_button(const Field& field) { return field[field_def::ctrl_type] == ControlKind::push_button; }

bool is_default_push_button(const Field& field) {
    return is_push_button(field) &&
           (field[field_def::type] == FieldType::default_button || field[field_def::default_button]);
}

// Compares the initial text with the first of the field's values, each prog_len characters long.
// With a length of 1 and the values "YN", an initial "Y" selects the button and "N" does not. An
// empty initial text never selects it.
bool starts_out_selected() {
    const size_t length = as_size(current.field[field_def::prog_len]);
    const std::string initial = field_initial_text();
    return !initial.empty() && initial == trimmed(slice(current.field[field_def::disc_vals], 0, length));
}

// The control routine takes no field and works on the current one, so the button is made current
// for the call and the previous field is put back afterwards.
void set_pressed(const Field& button, bool pressed) {
    const Restore selection{current.field, button};
    set_button_pressed(pressed);
}

// Windows gives the first button of a window the default look by itself.
void release_other_push_buttons(int kept_id, int other_kept_id) {
    const std::vector<Field> fields = current.panel.fields();
    const auto first = std::ranges::find_if(fields, is_push_button);
    // Only the first push button is looked at, and it is left alone if it is one of the two to be
    // kept.
    if (first != fields.end() && first->id() != kept_id && first->id() != other_kept_id) set_pressed(*first, false);
}

} // namespace

void show_push_button(std::string_view caption) {
    // Worked out once and shared by the two calls below: a second call would find the new bits
    // already recorded and report no change.
    const AppliedState applied = apply_output_state();
    if (current.field[field_def::caption_from_program] && is_field_shown()) set_button_caption(trimmed(caption));
    note_disabled_button(applied);
    finish_control_display(applied);
    // If several buttons qualify as default, the one displayed last is remembered.
    // show_default_button_state finds its button through this item.
    if (is_default_push_button(current.field)) current.panel.set(panel_def::def_pb, current.field.id());
}

Choice take_choice_from_program() {
    const int before = is_item_selected();
    const int now = selected_list_entry(1, before);
    // The program's areas are left alone, because the choice has just been read from them.
    if (now != before) set_item_selected(now != 0, visible_occurrence(), ProgramAreas::leave_alone);
    return {now != 0, now != before};
}

void show_choice_button(std::string_view caption) {
    const Field& field = current.field;
    if (!is_field_shown() && starts_out_selected())
        set_item_selected(true, visible_occurrence(), ProgramAreas::leave_alone);
    // Comes after the initial selection, which thereby counts as the state before and can still be
    // overruled by the program's value.
    const Choice choice = take_choice_from_program();
    if (choice.changed || !is_field_shown() || repeat_refresh_active || field[field_def::repeat_id] != 0 ||
        field[field_def::allow_colour_change])
        set_button_check(choice.selected, caption);
    finish_control_display(apply_output_state());
}

// The selected bit of the default button records whether it looks pushed, so a repeated call with
// the same value does not press it again. When nothing is or should be pushed, only the first push
// button is released, unless it is the current field.
void show_default_button_state(bool pushed) {
    const Field button = current.panel.field(current.panel[panel_def::def_pb]);
    const bool is_button = is_default_push_button(button);
    const bool looks_pushed = is_button && button.has_state(field_state::selected);
    if (!pushed && !looks_pushed) return release_other_push_buttons(current.field.id(), 0);
    if (!is_button || pushed == looks_pushed) return;
    set_pressed(button, pushed);
    button.set_state(field_state::selected, pushed);
    // Spares the current field and the button just pushed; otherwise the latter would lose its
    // look at once if it came first in the panel.
    if (pushed) release_other_push_buttons(current.field.id(), button.id());
}

} // namespace wyn
