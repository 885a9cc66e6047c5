#include "generator/template/colours.h"

#include "core/text/numbers.h"
#include "editor/colours/colour_names.h"
#include "wyn/records/color_def.h"
#include "wyn/records/group_def.h"
#include "wyn/records/panel_def.h"
#include "wyn/records/static_def.h"

namespace wyn::generator {
namespace {

constexpr int first_table_colour = 10;
constexpr char no_colour[] = "Default";

constexpr std::array<std::string_view, editor::named_colours.size()> named_colour_rgb{
    "000000", "000080", "008000", "008080", "800000", "800080", "808000", "cccccc",
    "808080", "0000ff", "00ff00", "00ffff", "ff0000", "ff00ff", "ffff00", "ffffff"};

struct BuiltInColour {
    int number;
    const char* foreground;
    const char* background;
};
constexpr BuiltInColour built_in_colours[] = {
    {1, "000000", "FFFFFF"}, {2, "FFFFFF", "0000FF"}, {7, "000000", "FFFFC0"}, {8, "000000", "EEEEEE"}};

enum class Side { foreground, background };

RecordView side_of(const Definition& colour, Side side) {
    return color_def::fg_bg(colour, side == Side::foreground ? color_def::foreground : color_def::background);
}

std::optional<size_t> named_colour_index(RecordView side) {
    if (side[color_def::type] != ColourType::palette || side[color_def::text] >= named_colour_rgb.size())
        return std::nullopt;
    return side[color_def::text];
}

Definition table_colour(Run& run, int number) {
    return number >= first_table_colour ? run.host.colour(number) : Definition{};
}

std::string colour_name_text(Run& run, int number, Side side) {
    const std::optional<size_t> index = named_colour_index(side_of(table_colour(run, number), side));
    return index ? std::string{editor::named_colours[*index]} : no_colour;
}

std::string colour_rgb_text(Run& run, int number, Side side) {
    for (const BuiltInColour& colour : built_in_colours)
        if (colour.number == number) return side == Side::foreground ? colour.foreground : colour.background;

    const Definition colour = table_colour(run, number);
    const RecordView half = side_of(colour, side);
    if (const std::optional<size_t> index = named_colour_index(half)) return std::string{named_colour_rgb[*index]};
    if (half[color_def::type] != ColourType::rgb && half[color_def::type] != ColourType::gradient) return no_colour;
    return hex_digits(half[color_def::red]) + hex_digits(half[color_def::green]) + hex_digits(half[color_def::blue]);
}

int colour_in_context(Run& run) {
    const Selection& selected = run.selection();
    if (selected.in_group_loop) return selected.group ? (*selected.group)[group_def::colr] : 0;
    if (selected.is_on_static()) return (*selected.static_item)[static_def::colr];
    if (selected.in_field_loop) return selected.field->colour;
    return run.panel().definition[panel_def::colr];
}

// A code is the hue, counted from 1 in the side's unit, and one of the side's two intensities.
struct CodeWeights {
    int hue_unit;
    int low_intensity;
    int high_intensity;
};
constexpr CodeWeights foreground_weights{1, 2048, 4096};
constexpr CodeWeights background_weights{32, 65536, 131072};

int weighted_code(RecordView side, const CodeWeights& weights) {
    constexpr size_t hues = 8;
    const std::optional<size_t> index = named_colour_index(side);
    if (!index) return 0;
    const int hue = static_cast<int>(*index % hues) + 1;
    return hue * weights.hue_unit + (*index < hues ? weights.low_intensity : weights.high_intensity);
}

} // namespace

std::string context_colour_text(Run& run, Code code) {
    const Side side =
        code == Code::foreground_name || code == Code::foreground_rgb ? Side::foreground : Side::background;
    const bool as_rgb = code == Code::foreground_rgb || code == Code::background_rgb;
    return (as_rgb ? colour_rgb_text : colour_name_text)(run, colour_in_context(run), side);
}

int special_colour_code(Run& run, int colour, Code code) {
    const Definition definition = table_colour(run, colour);
    const RecordView foreground = side_of(definition, Side::foreground);
    const RecordView background = side_of(definition, Side::background);
    switch (code) {
    case Code::foreground_code: return weighted_code(foreground, foreground_weights);
    case Code::background_code:
        return weighted_code(background, foreground_weights); // alone, it counts as a foreground
    default: return weighted_code(foreground, foreground_weights) + weighted_code(background, background_weights);
    }
}

} // namespace wyn::generator
