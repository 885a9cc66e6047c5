// The editors of properties that are too large for a cell of the grid. Each converses through `session.converse`
// and leaves its KEY and CHG-SW there.
#pragma once

#include "editor/properties/list_dialogs.h"

namespace wyn::editor {

// These store the value in the current item's buffer themselves.
void edit_cursor_key_list(const EditedRow& edited);
void edit_control_key_list(const EditedRow& edited);
void edit_list_items_text(const EditedRow& edited);
void edit_discrete_values(const EditedRow& edited);
void edit_value_range(const EditedRow& edited);

// These leave it in the grid's text-editor buffer.
void edit_long_text_property(const EditedRow& edited);
void edit_tilde_list(const EditedRow& edited);
void edit_repeat_values(const EditedRow& edited);

} // namespace wyn::editor
