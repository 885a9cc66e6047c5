// The checks that a field's text must pass before the cursor may leave it.
#pragma once

#include "fields/editing/edit_state.h"
#include "fields/keys/key_action.h"
#include "windows/input_hooks.h"

#include <optional>

namespace wyn {

// Justifies and case-converts the current field's text in place. Answers the message that refuses the exit, or
// none when the field may be left; the action may then have changed. A refusal drops the events that are pending,
// so that the user deals with the message first.
InputMessage check_field_on_exit(FieldEdit& edit, KeyAction& action);

// The justification and case conversion alone.
void apply_exit_treatment(std::string& text);
// What leaving the field without its checks does to a text that was not typed: the same, except on a panel that
// ignores edits and in a multi-line field, where the text stays as it is.
void apply_unchecked_exit_treatment(std::string& text);

// Whether the text would pass, were it not for being required.
bool is_valid_field_text(std::string text);

// The invalid text with which the current field was left for another window. It is handed out once, and with a
// click on the field, which brings its message up.
std::optional<std::string> take_kept_field_input();
void forget_kept_field_input();

} // namespace wyn
