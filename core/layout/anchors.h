// Anchoring at a panel's first display.
#pragma once

namespace wyn {

// Fits the current panel, if it asks for that, from the size it was designed for to its window's. Once after loading.
void anchor_panel_once();

} // namespace wyn
