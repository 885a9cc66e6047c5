// Changing the current item from the four boxes of the main window: its name, its text, a value and one option.
#pragma once

#include "editor/commands/main_window_panel.h"

namespace wyn::editor {

// The field data of "$mainwin", for the items of `main_panel`. It never moves. A box that begins with a zero
// byte, or holds only blanks, is empty, and leaves its property as it is.
RecordView quick_edit_boxes();
void clear_quick_edit_boxes();

// With the edit window current. Empties the boxes. False when the current item is none that they can change.
// A `text` stands in for the text box, and may be more than that holds.
bool apply_quick_edit(std::string_view text = {});

// The value of the image field in `session.field` as the text box takes it: prefix, name and text between commas.
std::string image_list_text();
// Makes the HELP-KEY of `session.field`, unless it is 0, a control key of the edited panel.
void add_button_key_to_panel();

} // namespace wyn::editor
