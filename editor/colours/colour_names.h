// What the editor and the generator call the colours.
#pragma once

#include "wyn/records/color_def.h"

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

namespace colour_word {
inline constexpr std::string_view standard = "Default", transparent = "Transparent", rgb = "RGB-specific",
                                  gradient = "Gradient (RGB)", horizontal = "Horizontal (RGB)",
                                  vertical = "Vertical (RGB)";
} // namespace colour_word

// The three groups of a colour definition.
enum class ColourEntry { foreground, background, gradient_end };

// The name of a group that is no RGB value; empty when it has none.
std::string_view colour_name(RecordView group);

// What the colour dialog shows for a group, and what it makes of the text there. One that names nothing leaves
// the group as it is.
std::string_view describe_colour_entry(RecordView group);
void read_colour_entry(std::string_view text, ColourEntry entry, RecordView group);

} // namespace wyn::editor
