// A control with a transparent background cannot wipe out what it showed before. So it is marked and
// hidden, the window paints what lies under it, and the paint handler shows it again.
#pragma once

#include "core/panels/panel.h"

namespace wyn {

// Marks and hides the current field's control, and makes the current window the hidden_controls_owner.
void hide_control_until_repaint();
// The same, but during a first display only when the paint under way covers the control.
void hide_control_if_repainted();
// Marks and hides it even when it is not showing: the paint under way shows it again when it ends.
void hide_control_for_this_paint();
// Whether the display is to pass over the field. Occurrences share the mark, so one whose own control is
// still showing does not count.
bool is_kept_off_screen(const Field& field);
// Whether the current field's own colour lets the window show through.
bool is_transparent_field();
// For every panel of the current window.
void reshow_hidden_controls();

} // namespace wyn
