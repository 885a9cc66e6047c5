// While a panel is edited it carries the editor's attributes, and its real ones are kept aside in
// `session.design_settings()`. These work on the definition in `session.panel`.
#pragma once

#include "wyn/name.h"

namespace wyn::editor {

// Of a panel that has no cell size of its own.
inline constexpr int standard_cell_width = 8;
inline constexpr int standard_cell_height = 16;
// The drawing surface, in pixels.
inline constexpr int edit_surface_width = 1280;
inline constexpr int edit_surface_height = 960;

// GET-PANEL-DEF of the panel that `session.panel` names. Its variable items then have their own lengths, so
// `assign` changes one.
void read_edit_panel_def();
void read_edit_panel_def(Name panel);
// SET-PANEL-DEF of `session.panel`.
void set_edit_panel_def();
// Defines a new panel under the edit target's name.
void init_edit_panel_def();

void capture_panel_design_settings();
// Before the panel is written, generated or tested.
void apply_panel_design_settings();
void reset_panel_editing_defaults();

} // namespace wyn::editor
