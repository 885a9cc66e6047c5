// The option box of the main window. The current tool and the kind of item choose a list of labels, and the label
// that the box begins with sets one option of the item in its buffer in `session`.
#pragma once

#include <string_view>

namespace wyn::editor {

// Deletes the field when its control has to be made anew. True when its repeat group, which is then in
// `session.repeat`, was deleted too. The caller sets both again.
bool apply_field_option(std::string_view label);
void apply_static_option(std::string_view label);
// These two set the item when it has changed.
void apply_group_option(std::string_view label);
void apply_repeat_option(std::string_view label);

} // namespace wyn::editor
