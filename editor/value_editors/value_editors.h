// The editors of properties that are too large for a cell of the grid. Each converses through `session.converse`
// and leaves its KEY and CHG-SW there.
#pragma once

#include "editor/value_editors/row_window.h"

namespace wyn::editor {

// These store the value in the current item's buffer themselves.
void edit_cursor_key_list(const GridRow& row);
void edit_control_key_list(const GridRow& row);
void edit_list_items_text(const GridRow& row);
void edit_discrete_values(const GridRow& row);
void edit_value_range(const GridRow& row);

// These leave it in the grid's text-editor buffer.
void edit_long_text_property(const GridRow& row);
void edit_tilde_list(const GridRow& row);
void edit_repeat_values(const GridRow& row);

} // namespace wyn::editor
