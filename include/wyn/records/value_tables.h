// The copy file's tables of values: mouse shapes, built-in colours and line-drawing bytes.
#pragma once

#include <cstdint>

namespace wyn {

enum class MouseShape : int16_t {
    arrow = 0,
    locate = 1,
    top_left = 2,
    top = 3,
    top_right = 4,
    right = 5,
    wait = 6,
    bottom_right = 7,
    bottom = 8,
    bottom_left = 9,
    left = 10,
};

// Colour numbers with a fixed meaning, as the COLR bytes hold them.
namespace colr {
inline constexpr uint8_t standard = 0;
inline constexpr uint8_t window = 1;
inline constexpr uint8_t highlight = 2;
inline constexpr uint8_t menu = 3;
inline constexpr uint8_t of_window = 4; // the colour of the window it lies in; marks the panel being edited
inline constexpr uint8_t white_on_grey = 5;
inline constexpr uint8_t editor_preview = 6;
inline constexpr uint8_t info = 7;
inline constexpr uint8_t button = 8;
inline constexpr uint8_t button_edges = 9; // highlight on shadow
inline constexpr uint8_t greyed = 10;      // on a transparent background
inline constexpr uint8_t last_built_in = 10;
} // namespace colr

// The bytes of a line static.
namespace line_char {
inline constexpr uint8_t horizontal = 0xC4;
inline constexpr uint8_t vertical = 0xB3;
inline constexpr uint8_t top_left = 0xDA;
inline constexpr uint8_t top_right = 0xBF;
inline constexpr uint8_t bottom_left = 0xC0;
inline constexpr uint8_t bottom_right = 0xD9;
inline constexpr uint8_t top_t = 0xC2;
inline constexpr uint8_t left_t = 0xC3;
inline constexpr uint8_t right_t = 0xB4;
inline constexpr uint8_t bottom_t = 0xC1;
inline constexpr uint8_t cross = 0xC5;
} // namespace line_char

} // namespace wyn
