// The commands of the field edit menu. They act on the current field, which is the one that was clicked, and only
// ever on fields that the library draws itself.
#pragma once

#include "core/panels/panel.h"

namespace wyn {

// The values are the ids of the menu's items.
enum class EditCommand {
    copy = 1,
    paste,
    copy_group,
    paste_group,
    copy_repeat_column,
    copy_repeat,
    paste_repeat,
    cut,
};

// Whether the current field has the cursor and its text may be changed.
bool is_editable(int edited_field_id);
// Whether the field has others beside it that are copied and pasted with it.
bool is_in_row_group(const Field& field);

void paste_text_into_fields(EditCommand command, int edited_field_id, int mouse_column);

} // namespace wyn
