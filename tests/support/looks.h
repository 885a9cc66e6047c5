// Colours and fonts for a test's panels. Each is defined in the library, and its number is the answer.
#pragma once

#include <windows.h>

#include <string_view>

namespace wyn::test {

uint8_t define_colour(COLORREF text, COLORREF background);
uint8_t define_transparent_colour(COLORREF text);
// Black text on a background that runs from left to right, or from top to bottom.
uint8_t define_gradient(COLORREF from, COLORREF to, bool vertical = false);

// In pixels; a width of 0 is the font's own.
int define_font(std::string_view face, int width, int height, int rotation = 0);

} // namespace wyn::test
