// The files that lie beside a program: its configuration and message texts, bitmaps and the style sheet.
#include "controls/images/bitmap_file.h"
#include "controls/styles/style_sheet.h"
#include "core/configuration/scanner.h"
#include "fields/validation/message_table.h"
#include "tests/fuzz/targets.h"

namespace wyn::fuzz {
namespace {

// How many bytes of pixels Windows will read, going by the header that it is handed.
uint64_t pixel_bytes_claimed(const BitmapFile& bitmap) {
    constexpr size_t core_header_size = 12;
    constexpr size_t compression_at = 16;
    constexpr size_t image_size_at = 20;
    const bool has_compression = load<uint32_t>(bitmap.info(), 0) != core_header_size;
    const uint32_t compression = has_compression ? load<uint32_t>(bitmap.info(), compression_at) : 0;
    if (compression == 1 || compression == 2) return load<uint32_t>(bitmap.info(), image_size_at); // run lengths
    return (as_size(bitmap.width()) * bitmap.bits_per_pixel() + 31) / 32 * 4 * bitmap.height();
}

} // namespace

void configuration(ConstBytes input) {
    for (const ConfigSource source : {ConfigSource::text, ConfigSource::file})
        for (const std::string_view key : {"WYNDIR", "WYNDBG"})
            if (const std::optional<ConfigMatch> match = scan_for_key(as_text(input), source, key))
                look_at(match->value);
    parse_message_file(as_text(input));
}

void bitmap(ConstBytes input) {
    std::optional<BitmapFile> picture = BitmapFile::read(input);
    if (!picture) return;
    require(picture->pixels().size() >= pixel_bytes_claimed(*picture), "a bitmap has all its pixels");
    picture->colour_table();
    picture->recolour_background({1, 2, 3});
}

void style_sheet(ConstBytes input) {
    const StyleSheet sheet{as_text(input)};
    for (const StyleState state : {StyleState{}, {.disabled = true}, {.active = true}, {.hover = true}})
        if (const StyleRule* rule = sheet.find("button", state)) look_at(rule->font_family);
    parse_css_colour(as_text(input));
}

} // namespace wyn::fuzz
