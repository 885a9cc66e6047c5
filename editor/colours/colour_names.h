// What the editor and the generator call the colours.
#pragma once

#include <array>
#include <string_view>

namespace wyn::editor {

// By CO-TEXT.
inline constexpr std::array<std::string_view, 16> named_colours{
    "Black",     "Blue",       "Green",       "Cyan",       "Red",  "Magenta",       "Brown",  "Light grey",
    "Dark grey", "Light blue", "Light green", "Light cyan", "Pink", "Light magenta", "Yellow", "White"};

// By CO-SYSTEM from 1: a foreground, then its background.
inline constexpr std::array<std::string_view, 8> system_colour_names{
    "Default text", "Default window", "Highlight text", "Highlight", "Menu text", "Menu", "Button text", "Button"};

} // namespace wyn::editor
