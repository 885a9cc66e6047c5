// What each colour number is defined as: the built-in colours, the editor's, and those of the colour table.
#pragma once

#include "controls/colours/colour_definition.h"

#include <optional>

namespace wyn {

struct Colour {
    ColourDefinition foreground;
    ColourDefinition background;
    ColourDefinition gradient_end{};

    const ColourDefinition& on(ColourSide side) const {
        return side == ColourSide::foreground ? foreground : background;
    }
};

// One side of a colour. A colour record and the preview keep the definition themselves, and are told there which
// cache slot draws it; the built-in colours are not.
struct ColourOnSide {
    ColourDefinition definition;
    ColourDefinition gradient_end{}; // behind a background
    Bytes stored{};
};

// None for 0, for a number that no colour has, and for the preview colour before there has been a preview. Looking
// up a stored definition marks it as not resolved.
std::optional<ColourOnSide> find_colour_definition(int number, ColourSide side);

// Black on white, which stands in for the standard colours on paper.
Colour paper_colour();

// As 0x00BBGGRR. An index beyond the sixteen colours is black.
uint32_t base_palette_rgb(int index);

} // namespace wyn
