// Drawing and measuring the current static, for the model's screen hooks.
#include "controls/colours/field_colour.h"
#include "controls/text/static_line.h"
#include "controls/text/text_run.h"
#include "core/display/panel_area.h"
#include "core/fonts/fonts.h"
#include "core/panels/current.h"
#include "core/panels/screen_hooks.h"
#include "core/statics/rgb_mode.h"
#include "core/text/text.h"
#include "fields/editing/edit_state.h"
#include "fields/format/mnemonic_text.h"
#include "windows/context/drawing.h"
#include "windows/desktop/text_measures.h"
#include "wyn/records/panel_def.h"
#include "wyn/records/static_def.h"

namespace wyn {
namespace {

bool is_line(const Static& item) { return item[static_def::type] == StaticType::line; }

MnemonicText text_to_draw(const Static& item) {
    if (is_line(item)) return {std::string{slice(item[static_def::text], 0, 1)}};
    const std::string_view text = trimmed(item[static_def::text]);
    if (text.size() > 1 && item.panel()[panel_def::static_text_mnemonics]) return strip_mnemonic_marker(text);
    return {std::string{text}};
}

int attribute_of(const Static& item) {
    if (item[static_def::escape_sequence]) return text_attribute::printer_escape;
    switch (item[static_def::type]) {
    case StaticType::aligned: return text_attribute::aligned;
    case StaticType::multi_line:
        return text_attribute::wrapped | (item[static_def::special_text] ? text_attribute::rich : 0);
    case StaticType::line: return item[static_def::misc_options] & static_def::line_3d.mask;
    default: return text_attribute::plain;
    }
}

char justification_of(const Static& item) {
    // Older statics have no options byte, and their byte in front of it is no justification.
    if (!item.has(static_def::misc_options)) return 0;
    const Justify justify = item[static_def::justify];
    const bool counts = justify == Justify::right || justify == Justify::centre ||
                        justify == Justify::centre_vertically || justify == Justify::both;
    return counts ? static_cast<char>(justify) : 0;
}

} // namespace

void draw_static() {
    const Static item = current.static_item;
    if (!item || item[static_def::hidden]) return;
    const MnemonicText text = text_to_draw(item);
    const uint8_t colour = effective_colour(item[static_def::colr]);
    const int row = item.panel()[panel_def::row] + item[static_def::row];
    const int col = item.panel()[panel_def::col] + item[static_def::col];

    select_font_color(item[static_def::font_id]);
    if (item[static_def::recalculate_width]) {
        const WindowDrawing measuring;
        item.set(static_def::width, text_width_tenths(text.text));
    }
    const Restore justification{edit_state.edit_justify, justification_of(item)};
    const Restore filled{rgb_mode_cache.drawing_static, true};
    draw_static_line(row, col, item[static_def::width], item[static_def::height], text.text, colour, is_line(item),
                     attribute_of(item));
    if (text.position > 0) underline_char(row, col, text.position - 1, text.text, colour);
}

void erase_static() {
    const Static& item = current.static_item;
    const LineHeight line = item[static_def::type] == StaticType::aligned ? LineHeight::boxed : LineHeight::plain;
    const int height = item[static_def::height] != 0 ? item[static_def::height] : line_height_tenths(line);
    LayoutArea area = item_area(item[static_def::row], item[static_def::col], item[static_def::width], height);
    if (is_line(item)) --area.top;
    area.invalidate();
}

void fit_static_to_text() {
    const Static item = current.static_item;
    const std::string text{trimmed(item[static_def::text])};
    const int font = item[static_def::font_id];
    if (item[static_def::width] == 0) item.set(static_def::width, text_width_tenths_in_font(text, font));
    if (item[static_def::height] == 0 && item[static_def::type] == StaticType::multi_line)
        item.set(static_def::height, text_height_tenths(text, font, item[static_def::width]));
}

} // namespace wyn
