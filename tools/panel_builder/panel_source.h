// A panel file kept as source: the build links the source with panel_source.cpp and runs the program
// (add_panel_file in tools/CMakeLists.txt).
#pragma once

#include "tools/panel_builder/menu_builder.h"
#include "tools/panel_builder/panel_builder.h"

namespace wyn::client {

// Defined by the source. It hands each panel and menu to one of the two below.
void describe_panel_file();

void add_to_file(PanelBuilder& panel);
void add_to_file(const MenuBuilder& menu);

} // namespace wyn::client
