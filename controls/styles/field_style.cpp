#include "controls/styles/field_style.h"

#include "controls/colours/colour_cache.h"
#include "core/configuration/configuration.h"
#include "core/files/search_path.h"
#include "core/fonts/fonts.h"
#include "core/panels/current.h"
#include "core/text/text.h"
#include "wyn/records/field_def.h"

namespace wyn {
namespace {

constexpr size_t max_file_size = 65534;

StyleSheet read_style_sheet() {
    const auto name = config_value("?CSS");
    const File file = name ? open_file_on_path(*name) : File{};
    if (!file) return {};
    std::vector<uint8_t> text(max_file_size);
    text.resize(file.read(text));
    return StyleSheet{as_text(text)};
}

const StyleSheet& style_sheet() {
    static const StyleSheet sheet = read_style_sheet();
    return sheet;
}

std::string field_class() { return std::string{trimmed(current.field[field_def::class_name])}; }

ColourDefinition definition_of(const StyleColour& colour) {
    if (colour.palette_index) return {.kind = ColourType::palette, .palette_index = *colour.palette_index};
    return {.kind = ColourType::rgb, .red = colour.red, .green = colour.green, .blue = colour.blue};
}

} // namespace

const StyleRule* find_style(std::string_view class_name, StyleState state) {
    return class_name.empty() ? nullptr : style_sheet().find(class_name, state);
}

const StyleRule& field_style(StyleState state) {
    static const StyleRule sets_nothing;
    const StyleRule* rule = find_style(field_class(), state);
    return rule ? *rule : sets_nothing;
}

bool field_has_hover_style() { return find_style(field_class(), {.hover = true, .no_fallback = true}) != nullptr; }

bool select_font_of_style(const StyleRule& rule) {
    if (rule.font_size == 0) return false;
    select_style_font(
        {.size = rule.font_size, .bold = rule.bold, .underline = rule.underline, .face = rule.font_family});
    return true;
}

StyleColourOverride::StyleColourOverride(const std::optional<StyleColour>& colour) : set_{colour.has_value()} {
    if (colour) set_colour_override(definition_of(*colour));
}

StyleColourOverride::~StyleColourOverride() {
    if (set_) set_colour_override(std::nullopt);
}

} // namespace wyn
