/*
 * Draws or measures a rich text in the current context. RichCanvas serves as the layout's measurer
 * and afterwards as the painter of its runs, so both use the same way of choosing fonts and
 * spacing. Choosing a font changes the shared current_font and the context. The canvas therefore
 * remembers what it found, and its destructor puts that back on either way out of draw_rich_text.
 */
#include "controls/rich_text/rich_text.h"

#include "controls/colours/colour_cache.h"
#include "controls/fonts/screen_fonts.h"
#include "controls/printing/printer.h"
#include "controls/printing/printer_font.h"
#include "controls/rich_text/rich_layout.h"
#include "controls/styles/field_style.h"
#include "controls/text/text_measure.h"
#include "controls/text/text_run.h"
#include "core/fonts/fonts.h"
#include "fields/editing/edit_state.h"
#include "windows/context/drawing.h"
#include "wyn/records/font_def.h"

#include <numeric>

namespace wyn {
namespace {

// Sets the context's character extra for a while.
class [[nodiscard]] CharacterExtra : Pinned {
public:
    // SetTextCharacterExtra returns the value it replaces, which the destructor sets again.
    CharacterExtra(HDC dc, int extra) : dc_{dc}, old_{SetTextCharacterExtra(dc, extra)} {}
    ~CharacterExtra() { SetTextCharacterExtra(dc_, old_); }

private:
    HDC dc_;
    int old_;
};

// Measures and draws in the current context, and leaves it in the font and text colour that it had.
class RichCanvas final : public RichMeasures, Pinned {
public:
    explicit RichCanvas(Justify justify) : spreads_blanks_{justify == Justify::both} {}
    ~RichCanvas() {
        // The empty choice stands for the font of the beginning. If that is still in force, the
        // call does nothing.
        use_font({});
        SetTextColor(dc_, default_colour_);
    }

    bool class_has_font(std::string_view class_name) override {
        const StyleRule* rule = find_style(class_name);
        // A style with font size 0 has colours only, and the layout then keeps its font.
        return rule != nullptr && rule->font_size != 0;
    }

    void use_font(const RichChoice& font) override {
        // Called for every run drawn, so a choice already in force has to cost nothing. font_
        // starts out empty, which matches first_font_.
        if (font == font_) return;
        font_ = font;
        // In a print the order counts: back to the screen font, then the choice, and only then the
        // printer's font for it.
        if (drawing.printing()) restore_screen_font();
        if (const StyleRule* rule = find_style(font.class_name)) select_font_of_style(*rule);
        else if (font.number != 0) select_font_color(font.number);
        else current_font = first_font_;
        if (drawing.printing()) select_printer_font();
        select_panel_font();
    }

    int line_height() override { return in_screen_heights_ ? printer_char_height() : text_extent(L"x").height; }
    // Takes the sum of the heights above: three lines of 16 are converted once as 48, not three
    // times as 16.
    int depth_of(int line_heights) override { return in_screen_heights_ ? printer_y(line_heights) : line_heights; }

    RichExtent measure(std::wstring_view text, int& carry) override {
        const CharacterExtra extra{dc_, run_extra()};
        const PixelExtent size = text_extent(text);
        RichExtent extent{size.width, size.height};
        // A font with a character extra of its own gets an advance for each character, and the
        // width is then their sum rather than the extent that was measured.
        if (current_font[font_def::character_extra] != 0) extent.advances = spread_character_extra(text, &carry);
        if (!extent.advances.empty()) extent.width = std::reduce(extent.advances.begin(), extent.advances.end());
        return extent;
    }

    void draw(const RichRun& run, POINT origin) {
        use_font(run.font);
        const int x = origin.x + run.x;
        const int y = origin.y + run.y;
        if (const HBRUSH background = use_colour(run.colour)) {
            // The background reaches as far as the run's own extent, not over the full height of
            // the line. It is filled before the text goes on top.
            const RECT behind{x, y, x + run.extent.width, y + run.extent.height};
            FillRect(dc_, &behind, background);
        }
        const std::vector<int>& advances = run.extent.advances;
        // Advances already contain all the spacing, so the extra is 0 with them. Without them it
        // is the value that measure() used, and the text comes out as wide as it was laid out.
        const CharacterExtra extra{dc_, advances.empty() ? run_extra() : 0};
        ExtTextOutW(dc_, x, y, 0, nullptr, run.text.data(), static_cast<UINT>(run.text.size()),
                    advances.empty() ? nullptr : advances.data());
    }

private:
    // Where blanks are spread, the context's extra is left out both in measuring and in drawing.
    int run_extra() const { return spreads_blanks_ ? 0 : GetTextCharacterExtra(dc_); }

    // Sets the text colour and answers the background; null when that is transparent.
    HBRUSH use_colour(const RichChoice& colour) const {
        if (colour == RichChoice{}) {
            SetTextColor(dc_, default_colour_);
            return nullptr;
        }
        const StyleRule* rule = find_style(colour.class_name);
        {
            // This override has to end before the next begins: the text colour is looked up under
            // the one, the background under the other. A style without such a colour overrides
            // nothing.
            const StyleColourOverride styled{rule ? rule->text_colour : std::nullopt};
            SetTextColor(dc_, colour_rgb(colour.number, ColourSide::foreground));
        }
        const StyleColourOverride styled{rule ? rule->background_colour : std::nullopt};
        return has_transparent_background(colour.number) ? nullptr
                                                         : colour_brush(colour.number, ColourSide::background);
    }

    // Has to stay ahead of default_colour_, whose initialiser reads it.
    HDC dc_ = drawing.current_dc;
    FontRecord first_font_ = current_font;
    COLORREF default_colour_ = GetTextColor(dc_);
    // Lines on paper keep the distances that they have on the screen.
    bool in_screen_heights_ = drawing.printing() && font_option(FontOption::own_printer_word_wrap);
    bool spreads_blanks_;
    RichChoice font_;
};

} // namespace

void draw_rich_text(std::wstring_view text, const RECT& area) {
    const auto justify = static_cast<Justify>(edit_state.edit_justify);
    const bool measuring = text_measuring.measure_pass;
    RichCanvas canvas{justify};
    // A measuring pass wants the natural size, so it lays out without justification, which also
    // keeps blanks at the start of lines.
    const RichLayout layout =
        lay_out_rich_text(text, area.right - area.left, measuring ? Justify::none : justify, canvas);
    if (measuring) {
        text_measuring.measured_block_width = layout.width;
        text_measuring.measured_block_height = layout.height;
        return;
    }
    for (const RichRun& run : layout.runs) canvas.draw(run, {area.left, area.top});
}

} // namespace wyn
