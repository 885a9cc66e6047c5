#include "controls/colours/colour_tables.h"

#include "core/fonts/colours.h"
#include "core/panels/editor_hooks.h"

namespace wyn {
namespace {

constexpr ColourDefinition of_system(SystemColour colour) { return {.system = colour}; }
constexpr ColourDefinition of_palette(uint8_t index) { return {.kind = ColourType::palette, .palette_index = index}; }
constexpr ColourDefinition of_rgb(uint8_t red, uint8_t green, uint8_t blue, ColourType kind = ColourType::rgb) {
    return {.kind = kind, .red = red, .green = green, .blue = blue};
}

constexpr ColourDefinition black = of_palette(0);
constexpr ColourDefinition grey = of_palette(8);
constexpr ColourDefinition white = of_palette(15);
constexpr ColourDefinition window_text = of_system(SystemColour::window_text);

struct FixedColour {
    int number;
    Colour colour;
};

constexpr int first_editor_colour = 251;

constexpr FixedColour fixed_colours[] = {
    {colr::window, {window_text, of_system(SystemColour::window)}},
    {colr::highlight, {of_system(SystemColour::highlight_text), of_system(SystemColour::highlight)}},
    {colr::menu, {of_system(SystemColour::menu_text), of_system(SystemColour::menu)}},
    {colr::of_window, {black, {.kind = ColourType::pattern}}},
    {colr::white_on_grey, {white, grey}},
    {colr::info, {of_system(SystemColour::info_text), of_system(SystemColour::info_background)}},
    {colr::button, {of_system(SystemColour::button_text), of_system(SystemColour::button_face)}},
    {colr::button_edges, {of_system(SystemColour::button_highlight), of_system(SystemColour::button_shadow)}},
    {colr::greyed, {of_system(SystemColour::grey_text), of_system(SystemColour::transparent)}},
    {first_editor_colour, {window_text, of_rgb(192, 192, 192)}},
    {first_editor_colour + 1, {window_text, of_rgb(240, 240, 255)}},
    {first_editor_colour + 2,
     {window_text, of_rgb(183, 211, 252, ColourType::gradient),
      of_rgb(240, 240, 255, ColourType::gradient_end_horizontal)}},
};

struct PaletteEntry {
    uint8_t red, green, blue;
};

constexpr PaletteEntry base_palette[] = {
    {0, 0, 0},     {0, 0, 128},     {0, 128, 0},     {0, 128, 128},   {128, 0, 0}, {128, 0, 128},
    {128, 128, 0}, {204, 204, 204}, {128, 128, 128}, {0, 0, 255},     {0, 255, 0}, {0, 255, 255},
    {255, 0, 0},   {255, 0, 255},   {255, 255, 0},   {255, 255, 255},
};

// The gradient's end follows the background's group.
std::optional<Colour> from_groups(ConstBytes foreground, ConstBytes background) {
    if (foreground.empty()) return std::nullopt;
    return Colour{load<ColourDefinition>(foreground, 0), load<ColourDefinition>(background, 0),
                  load<ColourDefinition>(background, sizeof(ColourDefinition))};
}

} // namespace

std::optional<Colour> find_colour_definition(int number) {
    for (const FixedColour& fixed : fixed_colours)
        if (fixed.number == number) return fixed.colour;
    if (number == colr::editor_preview) return from_groups(get_preview_colour_name('f'), get_preview_colour_name('b'));
    if (number <= colr::last_built_in || number >= first_editor_colour) return std::nullopt;
    const ConstBytes foreground = find_color(number, 'f');
    return from_groups(foreground, find_color(number, 'b'));
}

Colour paper_colour() { return {black, white}; }

uint32_t base_palette_rgb(int index) {
    if (index < 0 || index >= std::ssize(base_palette)) return 0;
    const PaletteEntry colour = base_palette[index];
    return colour.red | colour.green << 8 | colour.blue << 16;
}

} // namespace wyn
