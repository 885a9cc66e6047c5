// The subwindow fields of a container panel and the windows that show their subpanels.
#pragma once

#include "core/window_table/container_hooks.h"
#include "core/window_table/container_state.h"

#include <optional>

namespace wyn {

// Makes the field current with its panel and window.
void select_field_anywhere(const Field& field);

// The panel that a subwindow field names; an empty name when it has no value.
Name subpanel_name(const Field& field);
// That panel, if the field holds it in memory: loaded into the field's own window instead of a child window.
Panel subpanel_in_memory(const Field& field);

// The window's panel, also while input runs in one of the subpanels that it holds in memory.
Panel outer_panel_of(const Window& window);
// That panel, then those subpanels at any depth.
enum class HiddenSubpanels { include, skip };
std::vector<Panel> panels_in_memory(const Window& window, HiddenSubpanels hidden);

// A subwindow field of the given window's panel, or of a subpanel that it holds in memory; a false field when
// there is none. The selection stays as it is.
Field find_subpanel_field(const Name& subpanel, int window_id);
// The same by the field's HELP-KEY; answers the name of its subpanel.
std::optional<Name> find_subpanel_by_key(int key, int window_id);

// Opens or redisplays the subpanels of the current window's panel, if that is a container.
void display_container_subpanels();
// Selects the picture button that stands for the subpanel, in the current window or one that owns it.
void redisplay_subpanel_button(const Name& subpanel);
// Shares the window's client area out among its subwindows anew.
void refit_frame_of(const Window& window);
// Closes the windows that the current window owns, if its panel is a container.
void close_container_subwindows();
// Greys or releases the container's subwindow field that shows the current panel.
void grey_subwindow_field(bool grey);

} // namespace wyn
