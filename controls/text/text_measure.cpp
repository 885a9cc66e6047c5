#include "controls/text/text_measure.h"

#include "controls/caret/entry_caret.h"
#include "controls/fonts/font_fitting.h"
#include "controls/fonts/screen_fonts.h"
#include "controls/text/wide_text.h"
#include "core/events/event_state.h"
#include "core/fonts/fonts.h"
#include "core/panels/current.h"
#include "core/window_table/unit_converters.h"
#include "fields/editing/edit_state.h"
#include "windows/context/drawing.h"
#include "wyn/records/font_def.h"
#include "wyn/records/window_def.h"

namespace wyn {
namespace {

constexpr size_t longest_measured_text = 500;

std::wstring measured_part(std::string_view text) { return to_wide(text).substr(0, longest_measured_text); }

std::vector<int> natural_advances(std::wstring_view text) {
    std::vector<int> advances(text.size());
    GCP_RESULTSW results{};
    results.lStructSize = sizeof results;
    results.lpDx = advances.data();
    results.nGlyphs = static_cast<UINT>(advances.size());
    GetCharacterPlacementW(drawing.current_dc, text.data(), static_cast<int>(text.size()), 0, &results, 0);
    return advances;
}

int mouse_x_in_pixels() {
    const int cell_width = std::max<int>(current.window[window_def::cell_width], 1);
    return static_cast<int>(int64_t{events.last_mouse_x} * cell_scale().x() / (cell_width * CellScale::x_steps));
}

} // namespace

PixelExtent text_extent(std::wstring_view text) {
    SIZE extent{};
    GetTextExtentPoint32W(drawing.current_dc, text.data(), static_cast<int>(text.size()), &extent);
    return {extent.cx, extent.cy};
}

int text_width_pixels(std::string_view text) {
    const WindowDrawing window;
    select_panel_font();
    const int overhang = current_font[font_def::italic] == YesNo::yes ? text_extent(L"X").width / 2 : 0;
    return text_extent(measured_part(text)).width + overhang;
}

int find_char_at_x(int column, std::string_view text, int first, int width) {
    const WindowDrawing window;
    select_panel_font();
    const std::wstring wide = measured_part(text);
    std::wstring_view shown = wide;
    int target = mouse_x_in_pixels() - column_to_x(column);
    // A justified text is drawn without the blanks in front of it, and they still hold places in it.
    int leading_blanks = 0;
    if (edit_state.edit_justify != 0) {
        target -= justify_text_offset(shown, width_to_cx(width));
        leading_blanks = static_cast<int>(shown.data() - wide.data());
    } else {
        shown.remove_prefix(std::min(as_size(first), shown.size()));
    }

    // Right of the text, the mouse is on its last character.
    size_t counted = 1;
    while (counted < shown.size() && text_extent(shown.substr(0, counted)).width <= target) ++counted;
    return first + leading_blanks + static_cast<int>(counted) - 1;
}

std::vector<int> spread_character_extra(std::wstring_view text, int* carry) {
    const int fraction = current_font[font_def::character_extra] % character_extra_unit;
    const bool justified = static_cast<Justify>(edit_state.edit_justify) == Justify::both;
    if (text.empty() || text.size() > longest_measured_text || (fraction <= 0 && !justified)) return {};

    std::vector<int> advances = natural_advances(text);
    if (fraction <= 0) return advances;
    const int count = static_cast<int>(text.size());
    int position = carry && *carry >= 0 ? *carry : fraction / 10 - 1;
    for (int turn = 2; position < count; position = fraction * turn++ / 10 - 1)
        if (position >= 0) ++advances[position];
    if (carry) *carry = position - count;
    return advances;
}

int justify_text_offset(std::wstring_view& text, int available_width) {
    text = trim_blanks_wide(text);
    const int spare = available_width - text_extent(text).width;
    const int shift = take_justified_text_shift(false);
    switch (static_cast<Justify>(edit_state.edit_justify)) {
    case Justify::none: return 0;
    case Justify::right: return spare + shift;
    case Justify::centre:
    case Justify::centre_vertically: return spare / 2 + shift;
    default: return shift;
    }
}

int centre_text_vertically(int available_height) { return (available_height - text_extent(L"a").height) / 2; }

} // namespace wyn
