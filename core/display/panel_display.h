// Drawing a panel into its window, layer by layer. display_panel itself is among the model's screen hooks.
#pragma once

#include "core/panels/screen_hooks.h"
#include "wyn/return_codes.h"

namespace wyn {

// DISPLAY-PANEL: brings a loaded panel in front of the window's others and draws it.
ReturnCode display_panel_in_front(Name name);
// Shows every field of the current panel again as its first display does, pictures included.
void show_fields_as_on_first_display();
// Loads the panel, loads the pictures of its image fields and releases it.
ReturnCode refresh_image_fields(Name name);

} // namespace wyn
