// The editors that belong to the property window itself. Each converses through `session.converse`, and leaves
// CHG-SW "y" there when it has put a new value into the row's cell or the text buffer.
#pragma once

#include "editor/properties/list_dialogs.h"

namespace wyn::editor {

// The choice list of a table row, and the list or the font dialog of a hosted control's row.
void choose_property_value(const EditedRow& edited);
void choose_hosted_value(const EditedRow& edited);
// The file and the further text of an image field.
void edit_activex_properties(const EditedRow& edited);

} // namespace wyn::editor
