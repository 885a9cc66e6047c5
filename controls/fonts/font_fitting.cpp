#include "controls/fonts/font_fitting.h"

#include <algorithm>

namespace wyn {
namespace {

struct FontSize {
    int height = 0;
    int width = 0;

    bool can_shrink() const { return height > 1 && width > 1; }
};

bool looks_fixed(const FontMeasures& font) { return !font.variable_pitch || font.maximum_width == font.average_width; }

TrialFace fallback_face(bool fixed) { return fixed ? TrialFace::fixed_fallback : TrialFace::proportional_fallback; }

class CellSearch {
public:
    CellSearch(FontTrials& trials, const FontCell& cell)
        : trials_{trials}, cell_{cell}, font_{trials.measure()}, fixed_{looks_fixed(font_)},
          asked_{cell.height, cell.width + (cell.one_pixel_wider || by_sample() ? 1 : 0)} {}

    bool fixed() const { return fixed_; }

    void fit_stock_font() {
        if (!must_shrink()) return;
        ask(fallback_face(fixed_));
        shrink(fallback_face(fixed_));
    }

    void fit_record_font() {
        shrink(TrialFace::own);
        while (is_tall_and_thin()) {
            asked_ = {asked_.height - 2, cell_.width};
            ask(TrialFace::own);
            shrink(TrialFace::own);
        }
        if (replaced_ && !is_settled()) weigh_fallback();
    }

private:
    bool by_sample() const { return cell_.sample_length > 0; }
    int spare_sample_width() const { return cell_.width * cell_.sample_length - font_.sample_width; }
    bool too_high() const { return font_.height > cell_.height; }
    bool too_wide() const { return by_sample() ? spare_sample_width() < 0 : font_.average_width > cell_.width; }
    bool must_shrink() const { return asked_.can_shrink() && (too_high() || too_wide()); }
    bool is_settled() const { return cell_.keep_face || (by_sample() && asked_.can_shrink()); }

    bool is_tall_and_thin() const {
        return by_sample() && (!replaced_ || is_settled()) && spare_sample_width() >= cell_.sample_length &&
               asked_.height > 2 * std::max(cell_.width, 1);
    }

    void ask(TrialFace face) {
        trials_.replace(face, asked_.height, asked_.width);
        font_ = trials_.measure();
        replaced_ = true;
    }

    void shrink(TrialFace face) {
        while (must_shrink()) {
            if (too_high()) --asked_.height;
            if (too_wide()) --asked_.width;
            ask(face);
        }
    }

    // What the font's own face has come to; nothing, when a fixed font had to turn proportional.
    FontSize own_result() const {
        if (fixed_ && !looks_fixed(font_)) return {};
        return by_sample() ? asked_ : FontSize{font_.height, font_.average_width};
    }

    bool fallback_beats(FontSize own) const {
        if (asked_.width > own.width || (asked_.width == own.width && asked_.height > own.height)) return true;
        return by_sample() ? own.width == 1 || own.height == 1 : own.width > cell_.width || own.height > cell_.height;
    }

    void weigh_fallback() {
        const FontSize own = own_result();
        asked_ = {cell_.height, cell_.width};
        ask(fallback_face(fixed_));
        shrink(fallback_face(fixed_));
        if (is_settled() || fallback_beats(own)) return;
        asked_ = own;
        ask(TrialFace::own);
    }

    FontTrials& trials_;
    const FontCell cell_;
    FontMeasures font_;
    const bool fixed_;
    FontSize asked_;
    bool replaced_ = false;
};

} // namespace

bool fit_font_to_cell(FontTrials& trials, const FontCell& cell) {
    CellSearch search{trials, cell};
    if (cell.stock) search.fit_stock_font();
    else search.fit_record_font();
    return search.fixed();
}

bool shrink_font_to_cell(FontTrials& trials, const FontCell& cell) {
    FontMeasures font = trials.measure();
    const bool fixed = font.maximum_width == font.average_width;
    for (int height = cell.height; height > 1 && (font.height > cell.height || font.average_width > cell.width);
         --height) {
        trials.replace(fallback_face(fixed), height, 0);
        font = trials.measure();
    }
    return fixed;
}

int character_extra_for(int spare, int sample_length, bool with_fraction) {
    constexpr int most_pixels = 32; // the word has 16 bits
    if (spare <= 0 || sample_length <= 0) return 0;
    const int remainder = spare % sample_length;
    const int fraction = with_fraction && remainder != 0 ? sample_length * 10 / remainder : 0;
    return std::min(spare / sample_length, most_pixels) * character_extra_unit + fraction;
}

} // namespace wyn
