/*
 * Turns the protection in force for the current field into a state for its control, and keeps that
 * state in the field's bits so that the next display can tell whether it changed. The result of
 * apply_output_state is handed on to the functions that alter the control or flag the window. All
 * of them work on the shared current field, which must be selected beforehand.
 */
#include "fields/display/applied_state.h"

#include "controls/field_controls/entry_control.h"
#include "fields/records/output_state.h"
#include "fields/records/program_data.h"
#include "wyn/records/field_def.h"
#include "wyn/records/panel_def.h"
#include "wyn/records/window_def.h"

namespace wyn {
namespace {

struct StateWithBits {
    ControlState state = ControlState::editable;
    uint8_t bits = 0;
};

bool can_be_read_only() {
    const ControlKind kind = current.field[field_def::ctrl_type];
    return kind == ControlKind::entry || kind == ControlKind::custom ||
           (kind == ControlKind::image && current.field[field_def::hosted_protection]);
}

// Such a row is not marked display-only, as the cursor does not enter it anyway; a control that is made
// read-only whenever its value is given stays read-only there too.
bool is_unused_row() {
    return current.field[field_def::repeat_id] != 0 && !supplied_data.is_for(current.field) &&
           repeat_field_attribute(FieldAttribute::type) == no_such_occurrence;
}

// Greyed and hidden apply to every kind of control. Protected and display-only count only for
// kinds that can be read-only; the others stay editable with no bits set.
StateWithBits wanted_state() {
    const Protection protection = effective_output_state();
    if (protection == Protection::greyed) return {ControlState::disabled, field_state::applied_greyed};
    if (protection == Protection::hidden) return {ControlState::hidden, field_state::applied_hidden};
    if (!can_be_read_only()) return {};
    if (protection == Protection::protect) return {ControlState::read_only, field_state::applied_protected};
    if (protection != Protection::display_only) return {};
    return {ControlState::read_only, is_unused_row() ? uint8_t{0} : field_state::applied_display_only};
}

} // namespace

AppliedState apply_output_state() {
    const StateWithBits wanted = wanted_state();
    // Has to be compared before the bits are overwritten below. Clearing the whole mask first
    // keeps an earlier state's bit from remaining beside the new one.
    const bool changed = (current.field.state() & field_state::applied_output) != wanted.bits;
    current.field.set_state(field_state::applied_output, false);
    current.field.set_state(wanted.bits, true);
    // Whatever was applied before is taken off.
    return {changed && wanted.bits == 0 ? ControlState::editable : wanted.state, changed};
}

void finish_control_display(const AppliedState& applied) {
    if (applied.changed) set_control_state(applied.state);
    // Depends on the shown bit still being clear at the first display, so that bit may be set only
    // after this call.
    if (!is_field_shown()) refresh_edit_control();
}

void note_disabled_button(const AppliedState& applied) {
    // Hidden buttons count as well as greyed ones. The flag is only ever set here, not cleared
    // when a button becomes editable again.
    if (applied.state != ControlState::editable) current.window.set(window_def::has_disabled_buttons, true);
}

bool is_field_shown() { return current.field.has_state(field_state::shown); }

bool is_full_display() { return current.panel[panel_def::initial_sw] != InitialState::displayed; }

} // namespace wyn
