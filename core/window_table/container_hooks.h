// What the tab order and the key classifier ask of the active container (defined in core/containers). All
// leave the current window, panel and field as they were.
#pragma once

namespace wyn {

// A tab step ran off the end of a subpanel: makes the neighbouring field of the parent panel the clicked
// field and its window the switch target. False when the step stays inside the subpanel.
bool subpanel_field_step(bool backward);

// Offer the converse record's KEY to the container panel and the subpanels it holds in memory: as Enter to
// their default buttons, or as a mnemonic. A hit turns KEY into a window switch that clicks the field.
bool find_container_default_button();
bool container_function_key_action();

} // namespace wyn
