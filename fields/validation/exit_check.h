// The checks that a field's text must pass before the cursor may leave it.
#pragma once

#include "fields/editing/edit_state.h"
#include "fields/keys/key_action.h"

#include <optional>

namespace wyn {

// Justifies and case-converts the current field's text in place, and answers whether the field may be left; the
// action may then have changed. A refusal has shown its message and reset the cursor and the display offset.
bool check_field_on_exit(FieldEdit& edit, KeyAction& action, int& cursor, uint8_t colour);

// The justification and case conversion alone, for text that was not typed.
void apply_exit_treatment(std::string& text);

// The invalid text with which the current field was left for another window; it is handed out once.
std::optional<std::string> take_kept_field_input();
void forget_kept_field_input();

} // namespace wyn
