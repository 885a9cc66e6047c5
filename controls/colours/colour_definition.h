// Colour numbers, and the eight bytes that describe one side of a colour.
#pragma once

#include "wyn/bytes.h"

namespace wyn {

enum class ColourSide : char { foreground = 'f', background = 'b' };

namespace colour_number {
inline constexpr int none = 0;
inline constexpr int normal = 1;
inline constexpr int highlight = 2;
inline constexpr int menu = 3;
inline constexpr int window = 4; // stands for the window's own colour; as a brush, the dot pattern
inline constexpr int white_on_grey = 5;
inline constexpr int preview = 6; // whatever the colour dialog is showing
inline constexpr int info = 7;
inline constexpr int button = 8;
inline constexpr int button_edges = 9;
inline constexpr int greyed = 10; // on a transparent background
inline constexpr int last_built_in = 10;
} // namespace colour_number

enum class ColourKind : char {
    system = 0, // and any letter not named here
    rgb = 'r',
    palette = 't',
    dots = 'x',
    gradient = 'g',
    horizontal_end = 'h',
    vertical_end = 'v',
};

// One CO-FG-BG group, byte for byte.
struct ColourDefinition {
    uint8_t slot = 0;
    ColourKind kind = ColourKind::system;
    uint8_t system = 0;
    uint8_t palette_index = 0;
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    uint8_t filler = 0;
};
static_assert(sizeof(ColourDefinition) == 8);

} // namespace wyn
