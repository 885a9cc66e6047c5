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

// None for 0, for a number that no colour has, and for the preview colour before there has been a preview.
std::optional<Colour> find_colour_definition(int number);

// Black on white, which stands in for the standard colours on paper.
Colour paper_colour();

// As 0x00BBGGRR. An index beyond the sixteen colours is black.
uint32_t base_palette_rgb(int index);

} // namespace wyn
