// The hosted control: a window that owns a Windows tree view, hears its notifications, and posts them to the panel
// window as events.
#pragma once

#include "companions/tree_view/tree_items.h"

namespace wyn::tree_view {

// The number by which the runtime knows this library. It goes into every event.
inline uint8_t library_slot = 0;

void register_tree_class();
// Destroys the controls that are left.
void unregister_tree_class();

HWND create_tree(HWND parent, int control_id, int x, int y, int width, int height);
// Null for a window that is no tree of ours.
TreeItems* items_of(HWND window);

} // namespace wyn::tree_view
