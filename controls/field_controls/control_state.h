// Showing, enabling, repainting and destroying the current field's control, whatever its kind.
#pragma once

#include <string_view>

namespace wyn {

enum class ControlState { editable = 0, disabled = 1, read_only = 2, hidden = 3 };

// `value` is the field's display value, which a hosted control that holds the program's value is given; without
// one, such a control keeps what it holds.
void set_control_state(ControlState state, std::string_view value = {});
// At once, frame included.
void redraw_field_control();
// With its spin partner.
void destroy_field_control();

void update_current_window();

// Whether the output state last applied to the current field hides it.
bool is_field_hidden();

// 0 for the flat look, 2 for the 3-D one.
int three_d_mode();

} // namespace wyn
