// A control with a transparent background cannot wipe out what it showed before. So it is marked and
// hidden, the window paints what lies under it, and the paint handler shows it again.
#pragma once

namespace wyn {

// Marks and hides the current field's control, and makes the current window the hidden_controls_owner.
void hide_control_until_repaint();
// For every panel of the current window.
void reshow_hidden_controls();

} // namespace wyn
