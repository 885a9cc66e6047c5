/*
 * Finds the definition behind a colour number. The fixed colours are searched first, then the
 * preview colour, then the loaded colour table, which supplies only numbers above
 * colr::last_built_in and below first_editor_colour. Fixed definitions come back without `stored`
 * bytes; the others carry a view of their own group, through which the cache writes its slot
 * number. The sixteen palette colours that definitions refer to by index are kept here too.
 */
#include "controls/colours/colour_tables.h"

#include "core/fonts/colours.h"
#include "core/panels/editor_hooks.h"

namespace wyn {
namespace {

// These helpers set only the members their kind uses. The rest keep their defaults, so equal
// colours compare equal as cache keys.
constexpr ColourDefinition of_system(SystemColour colour) { return {.system = colour}; }
constexpr ColourDefinition of_palette(uint8_t index) { return {.kind = ColourType::palette, .palette_index = index}; }
constexpr ColourDefinition of_rgb(uint8_t red, uint8_t green, uint8_t blue, ColourType kind = ColourType::rgb) {
    return {.kind = kind, .red = red, .green = green, .blue = blue};
}

constexpr ColourDefinition black = of_palette(0);
// Index 8 is the darker grey, 128 in each part; index 7 is the lighter one with 204.
constexpr ColourDefinition grey = of_palette(8);
constexpr ColourDefinition white = of_palette(15);
constexpr ColourDefinition window_text = of_system(SystemColour::window_text);

struct FixedColour {
    int number;
    Colour colour;
};

// From this number on the colour table is not consulted, so a number past the three editor colours
// has no definition.
constexpr int first_editor_colour = 251;

// Searched before the colour table, so a colour record cannot replace one of these numbers.
// colour_to_draw relies on the entries for colr::window and colr::button being here.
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

// The position is the palette index, so the order must stay: `black`, `grey` and `white` above
// count on 0, 8 and 15.
constexpr PaletteEntry base_palette[] = {
    {0, 0, 0},     {0, 0, 128},     {0, 128, 0},     {0, 128, 128},   {128, 0, 0}, {128, 0, 128},
    {128, 128, 0}, {204, 204, 204}, {128, 128, 128}, {0, 0, 255},     {0, 255, 0}, {0, 255, 255},
    {255, 0, 0},   {255, 0, 255},   {255, 255, 0},   {255, 255, 255},
};

// The gradient's end follows the background's group. A group beyond the end of a shorter record reads as zero.
ColourOnSide from_group(Bytes group, ColourSide side) {
    // Only a background has a gradient end, read from the eight bytes after its own. A
    // foreground's following bytes belong to another group and are ignored.
    const bool background = side == ColourSide::background;
    return {load<ColourDefinition>(group, 0),
            background ? load<ColourDefinition>(group, sizeof(ColourDefinition)) : ColourDefinition{},
            group.first(std::min(group.size(), sizeof(ColourDefinition)))};
}

} // namespace

std::optional<ColourOnSide> find_colour_definition(int number, ColourSide side) {
    for (const FixedColour& fixed : fixed_colours)
        if (fixed.number == number) return ColourOnSide{fixed.colour.on(side), fixed.colour.gradient_end};
    // The values of ColourSide are the letters 'f' and 'b' that these lookups take.
    const char letter = static_cast<char>(side);
    if (number == colr::editor_preview) {
        const Bytes group = get_preview_colour_name(letter);
        if (group.empty()) return std::nullopt;
        return from_group(group, side);
    }
    // The range is tested first, so has_color is asked only about numbers that the table may
    // define.
    if (number <= colr::last_built_in || number >= first_editor_colour || !has_color(number)) return std::nullopt;
    return from_group(find_color(number, letter), side);
}

Colour paper_colour() { return {black, white}; }

uint32_t base_palette_rgb(int index) {
    if (index < 0 || index >= std::ssize(base_palette)) return 0;
    const PaletteEntry colour = base_palette[index];
    // Red goes into the lowest byte, as in a COLORREF: index 1, {0, 0, 128}, gives 128 << 16 =
    // 0x800000.
    return colour.red | colour.green << 8 | colour.blue << 16;
}

} // namespace wyn
