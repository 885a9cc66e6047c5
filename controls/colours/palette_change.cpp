/*
 * Invalidates the library's windows after a palette change from elsewhere, as long as image
 * palettes are in use.
 */
#include "controls/colours/palette_change.h"

#include "controls/images/image_palettes.h"
#include "core/panels/current.h"
#include "core/window_table/window_table.h"
#include "windows/context/handles.h"

namespace wyn {

void repaint_after_palette_change(HWND changing_window) {
    if (!has_image_palette() || !current.window) return;
    // A change made by one of these windows or its direct child is ignored; repainting for it
    // could set off the next change.
    if (window_of(changing_window) || window_of(GetParent(changing_window))) return;
    for (const Window& window : all_windows())
        if (const HWND handle = window_handle(window)) InvalidateRect(handle, nullptr, TRUE);
}

} // namespace wyn
