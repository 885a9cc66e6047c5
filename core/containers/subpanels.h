// The subwindow fields of a container panel and the windows that show their subpanels.
#pragma once

#include "core/window_table/container_hooks.h"
#include "core/window_table/container_state.h"

#include <optional>

namespace wyn {

// A subwindow field of the given window's panel, or of a subpanel that it holds in memory; a false field when
// there is none. The selection stays as it is.
Field find_subpanel_field(const Name& subpanel, int window_id);
// The same by the field's HELP-KEY; answers the name of its subpanel.
std::optional<Name> find_subpanel_by_key(int key, int window_id);

// Opens or redisplays the subpanels of the current window's panel, if that is a container.
void display_container_subpanels();
// Closes the windows that the current window owns, if its panel is a container.
void close_container_subwindows();
// Greys or releases the container's subwindow field that shows the current panel.
void grey_subwindow_field(bool grey);

} // namespace wyn
