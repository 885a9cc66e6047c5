// What every display routine does about the current field's output state and its first showing.
#pragma once

#include "controls/field_controls/control_state.h"

namespace wyn {

struct AppliedState {
    ControlState state = ControlState::editable;
    bool changed = false; // since it was last worked out for this field
};
// Works out the state that the field's control should have, and records it in the field's state byte.
AppliedState apply_output_state();

// Gives the control a changed state, and paints a control that is shown for the first time.
void finish_control_display(const AppliedState& applied);
// From now on the converse checks control keys against the buttons that are out of use.
void note_disabled_button(const AppliedState& applied);

bool is_field_shown();
// The panel's INITIAL-SW is set: borders and images are drawn even where they were before.
bool is_full_display();

} // namespace wyn
