// Carries a changed value from the property grid into the item's definition and on to the edited panel.
#pragma once

#include "editor/properties/property_tables.h"

namespace wyn::editor {

// Applies the row's cell, or the text buffer, to the listed item or to each of the several that are selected.
// The current window and NEXT-PANEL stay as they are.
void apply_grid_change(int row);

// Stores the text as the listed item's value and sets the item again, with all that depends on the value.
// The edit window is current afterwards.
void apply_property_change(const PropertyRow& row, std::string_view text);

} // namespace wyn::editor
