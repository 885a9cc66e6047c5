/*
 * Turns a group of a colour definition into the words that the colour dialog shows, and reads such
 * words back into the group. The name tables serve both directions, as a name's position gives the
 * number that is stored. Text is matched by its beginning and with regard to case.
 */
#include "editor/colours/colour_names.h"

#include "core/text/text.h"

namespace wyn::editor {
namespace {

// Enough to tell Gradient, Horizont and Vertical without their (RGB).
constexpr size_t significant_letters = 8;

void set_system_colour(RecordView group, SystemColour colour) {
    group.set(color_def::type, ColourType::system);
    group.set(color_def::system, colour);
}

void read_colour_name(std::string_view text, ColourEntry entry, RecordView group) {
    // Foregrounds stand at even places and backgrounds at odd ones, so only names of the right
    // side are tried: for a background, Menu is at index 5 and becomes system colour 6.
    for (size_t index = entry == ColourEntry::foreground ? 0 : 1; index < system_colour_names.size(); index += 2)
        if (text.starts_with(system_colour_names[index]))
            return set_system_colour(group, static_cast<SystemColour>(index + 1));
    // No name here begins another, so at most one fits; Red is stored as palette number 4.
    for (size_t index = 0; index < named_colours.size(); ++index) {
        if (!text.starts_with(named_colours[index])) continue;
        group.set(color_def::type, ColourType::palette);
        group.set(color_def::text, static_cast<uint8_t>(index));
    }
}

} // namespace

std::string_view colour_name(RecordView group) {
    if (group[color_def::type] == ColourType::palette)
        return group[color_def::text] < named_colours.size() ? named_colours[group[color_def::text]] : "";
    const SystemColour colour = group[color_def::system];
    if (colour == SystemColour::standard) return colour_word::standard;
    if (colour == SystemColour::transparent) return colour_word::transparent;
    // Value 6 gives index 5, Menu. Standard and transparent are answered above, as they have no
    // place in the table.
    return colour <= SystemColour::button_face ? system_colour_names[static_cast<size_t>(colour) - 1] : "";
}

std::string_view describe_colour_entry(RecordView group) {
    switch (group[color_def::type]) {
    case ColourType::rgb: return colour_word::rgb;
    case ColourType::gradient: return colour_word::gradient;
    case ColourType::gradient_end_horizontal: return colour_word::horizontal;
    case ColourType::gradient_end_vertical: return colour_word::vertical;
    default: return colour_name(group).empty() ? colour_word::standard : colour_name(group);
    }
}

// Default clears the whole fixed part, while the RGB and gradient words set only the type and keep
// the red, green and blue already there.
void read_colour_entry(std::string_view text, ColourEntry entry, RecordView group) {
    const auto begins_like = [&](std::string_view word) {
        return text.starts_with(word.substr(0, significant_letters));
    };
    // "Default text" and "Default window" have only one blank.
    const bool is_default = padded(text, colour_word::standard.size() + 2) == "Default  ";

    if (entry == ColourEntry::gradient_end) {
        if (begins_like(colour_word::horizontal)) group.set(color_def::type, ColourType::gradient_end_horizontal);
        if (begins_like(colour_word::vertical)) group.set(color_def::type, ColourType::gradient_end_vertical);
    } else if (is_default) fill_bytes(group.part(Part::fixed), 0);
    else if (text.starts_with(colour_word::transparent)) set_system_colour(group, SystemColour::transparent);
    else if (text.starts_with(colour_word::rgb)) group.set(color_def::type, ColourType::rgb);
    else if (begins_like(colour_word::gradient)) group.set(color_def::type, ColourType::gradient);
    else read_colour_name(text, entry, group);
}

} // namespace wyn::editor
