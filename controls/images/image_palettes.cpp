/*
 * Gives 8-bit displays the colours that pictures need, either from a bitmap's own table or from
 * one general palette shared by the other pictures. Creating an image palette also makes the
 * shared one on first need, so it comes before RealisedPalette, which selects one of the two into
 * a context and puts the old one back at the end of its scope. The shared palette then lasts until
 * it is released.
 */
#include "controls/images/image_palettes.h"

#include <array>

namespace wyn {
namespace {

constexpr WORD palette_size = 256;
constexpr UINT system_entries = 40;
constexpr int cube_step = 51;

OwnedPalette shared_palette;

// A LOGPALETTE with all its entries.
struct FullPalette {
    // The members follow the layout of LOGPALETTE, whose entries run on past its declared end, so
    // their order and types must stay as they are for the cast in create().
    WORD version = 0x300;
    WORD count = palette_size;
    std::array<PALETTEENTRY, palette_size> entries{};

    OwnedPalette create() const { return OwnedPalette{CreatePalette(reinterpret_cast<const LOGPALETTE*>(this))}; }
};

OwnedPalette palette_of(const BitmapFile& bitmap) {
    FullPalette palette;
    size_t next = 0;
    for (const Rgb colour : bitmap.colour_table()) palette.entries[next++] = {colour.red, colour.green, colour.blue, 0};
    return palette.create();
}

// The first of the system's colours, then a cube of six steps each way.
OwnedPalette general_palette(HDC dc) {
    FullPalette palette;
    GetSystemPaletteEntries(dc, 0, system_entries, palette.entries.data());
    const auto level = [](size_t step) { return static_cast<BYTE>(step % 6 * cube_step); };
    // Red changes fastest and blue slowest: cell 215 gives levels 5, 5 and 5, hence 255 for each,
    // and lands in entry 255, the last.
    for (size_t cell = 0; system_entries + cell < palette_size; ++cell)
        palette.entries[system_entries + cell] = {level(cell), level(cell / 6), level(cell / 36), 0};
    return palette.create();
}

} // namespace

bool is_palette_display(HDC dc) {
    static const int colours = GetDeviceCaps(dc, NUMCOLORS);
    return colours > 16 && colours <= palette_size;
}

OwnedPalette create_image_palette(HDC dc, const BitmapFile& bitmap, bool exact) {
    if (!is_palette_display(dc) || bitmap.bits_per_pixel() <= 4) return {};
    if (exact && bitmap.bits_per_pixel() == 8) return palette_of(bitmap);
    if (!shared_palette) shared_palette = general_palette(dc);
    return {};
}

RealisedPalette::RealisedPalette(HDC dc, HPALETTE own) : dc_{dc} {
    const HPALETTE palette = own ? own : shared_palette.get();
    if (!palette) return;
    old_ = SelectPalette(dc, palette, FALSE);
    RealizePalette(dc);
}

RealisedPalette::~RealisedPalette() {
    // Nothing was selected when there was no palette, and then there is nothing to put back.
    if (old_) SelectPalette(dc_, old_, TRUE);
}

bool has_image_palette() { return static_cast<bool>(shared_palette); }

void release_shared_palette() { shared_palette.reset(); }

} // namespace wyn
