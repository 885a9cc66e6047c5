// Setting an item again once one of its properties has changed in its buffer, with all that depends on that
// property. The edit window is current. Each answers whether other rows of the list may have changed too.
#pragma once

#include "editor/properties/property_tables.h"

namespace wyn::editor {

bool follow_field_change(const PropertyItem& changed);
// The buffer holds the design values on entry, and the editing values afterwards.
bool follow_panel_change(const PropertyRow& changed);

} // namespace wyn::editor
