// Carries a changed value from the property grid into the item's definition and on to the edited panel.
#pragma once

#include "editor/properties/property_tables.h"
#include "wyn/record_buffer.h"

namespace wyn::editor {

// Applies the row that LAST-OCCURS names, if CHG-SW says that it was changed.
void apply_grid_change();

// Applies that row to one of several selected items, as the block operations read them back.
void apply_multi_selection_change_to_field(const RecordBuffer& field);
void apply_multi_selection_change_to_static(const RecordBuffer& static_text);

// Stores the text as the listed item's value and sets the item again, with all that depends on the value.
void apply_property_change(const PropertyRow& row, std::string_view text);

} // namespace wyn::editor
