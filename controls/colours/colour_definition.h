// The eight bytes that describe one side of a colour.
#pragma once

#include "wyn/records/color_def.h"
#include "wyn/records/value_tables.h"

namespace wyn {

enum class ColourSide : char { foreground = 'f', background = 'b' };

// One CO-FG-BG group, byte for byte.
struct ColourDefinition {
    uint8_t slot = 0;
    ColourType kind = ColourType::system;
    SystemColour system = SystemColour::standard;
    uint8_t palette_index = 0;
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    uint8_t filler = 0;

    constexpr bool operator==(const ColourDefinition&) const = default;
};
static_assert(sizeof(ColourDefinition) == 8);

} // namespace wyn
