// The source of wyn.pan, the editor's own panel file, and of the pictures that lie beside it. Each function hands
// the panels of one part of the editor to `add_to_file`.
#pragma once

#include "editor/panel_source/dialog_panel.h"
#include "tools/panel_builder/panel_source.h"

namespace wyn::client {

void add_main_window_panels();
void add_file_panels();
void add_align_panels();
void add_option_panels();
void add_property_panels();
void add_tree_panels();
void add_generator_panels();
void add_forms_panels();

} // namespace wyn::client
