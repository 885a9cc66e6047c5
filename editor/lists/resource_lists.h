// The lists from which a property's font, colour, menu or toolbar is chosen. A choice goes into the row's value
// cell, with CHG-SW "y" in `session.converse`.
#pragma once

#include "editor/properties/list_dialogs.h"

namespace wyn::editor {

void choose_font_for_property(const EditedRow& edited);
void choose_colour_for_property(const EditedRow& edited);
void choose_menu_for_panel(const EditedRow& edited);
void choose_toolbar_for_panel(const EditedRow& edited);

} // namespace wyn::editor
