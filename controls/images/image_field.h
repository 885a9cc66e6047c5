// Painting the current image field: a picture, a picture button, a hosted control or the hatch of a missing picture.
#pragma once

#include "core/memory/restore.h"
#include "windows/context/drawing.h"

#include <string_view>

namespace wyn {

// `active`: pressed, or for a picture radio button or check box, selected.
void paint_image_field(std::string_view value, bool active);

// A field that has a window of its own is only drawn under this guard, which takes that window's context.
class [[nodiscard]] InFieldWindow : Pinned {
public:
    explicit InFieldWindow(HDC dc) : into_{dc}, inside_{drawing.field_window_dc, dc} {}

private:
    DrawingInto into_;
    Restore<HDC> inside_;
};

// WM_PAINT of the current field's own window: draws the field, though it counts as shown already.
void paint_field_window(HDC dc);

} // namespace wyn
