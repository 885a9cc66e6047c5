// Painters ask for colours by number and side. The cache turns those into RGB values, brushes and pens,
// makes the GDI objects on first use and keeps them until END-SESSION.
#pragma once

#include "controls/colours/colour_definition.h"
#include "core/fonts/font_hooks.h"

#include <windows.h>

#include <optional>

namespace wyn {

COLORREF colour_rgb(int colour, ColourSide side);
HBRUSH colour_brush(int colour, ColourSide side);
// One pixel wide on the screen, and as wide as that looks on paper.
HPEN colour_pen(int colour, ColourSide side);
// At the end of a print. Selects `replacement`, by default the black pen, into the current context.
void release_printer_pen(HPEN replacement = nullptr);

HBRUSH null_brush();
HBRUSH hint_brush();
// In the border colour that the visual style gives entry controls.
HPEN themed_border_pen(HWND window);

// The colour that stands for the window's own becomes the current window's COLR; others stay.
int resolve_window_colour(int colour);
// Whether the colour's background lets the window show through.
bool has_transparent_background(int colour);
bool has_gradient_background(int colour);
// Where a gradient background runs to.
ColourDefinition gradient_end(int colour);

// While an override is set, every colour number and side answers with it.
void set_colour_override(const std::optional<ColourDefinition>& definition);

// Frees the slots that the colour dialog's preview took last.
void release_custom_colours();
void release_colour_objects();

// While it is set, palette colours are matched against this context instead of the current one.
inline HDC control_colour_dc = nullptr;

} // namespace wyn
