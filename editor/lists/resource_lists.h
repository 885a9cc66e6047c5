// The lists from which a property's font, colour, menu or toolbar is chosen. A choice goes into the row's value
// cell, with CHG-SW "y" in `session.converse`.
#pragma once

#include "editor/value_editors/row_window.h"

namespace wyn::editor {

void choose_font_for_property(const GridRow& row);
void choose_colour_for_property(const GridRow& row);
void choose_menu_for_panel(const GridRow& row);
void choose_toolbar_for_panel(const GridRow& row);

} // namespace wyn::editor
