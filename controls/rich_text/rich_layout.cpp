/*
 * Breaks a rich text into lines of positioned runs. Flow pulls segments from the scanner, collects
 * runs in line_ from x 0 on, and on each line end justifies them and moves them to the layout. The
 * measurer holds the font in force, so fonts are switched and texts measured strictly in the order
 * of the text. Vertical positions are summed as line heights and converted by depth_of only as a
 * sum, so that rounding does not pile up.
 */
#include "controls/rich_text/rich_layout.h"

#include "controls/rich_text/rich_codes.h"

#include <algorithm>
#include <iterator>
#include <span>

namespace wyn {
namespace {

constexpr int no_carry = -1;

// A run is never empty and holds either blanks alone or a piece of a word, so its first character
// decides.
bool is_blank(const RichRun& run) { return run.text.front() == L' '; }
bool is_low_surrogate(wchar_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Gives each blank of the run `each` more pixels, and one more while `rest` lasts.
void widen_blanks(RichRun& run, int each, int& rest) {
    RichExtent& extent = run.extent;
    // The font's own widths are about to be changed, so they are written out first: three blanks
    // 12 wide become 4, 4, 4.
    if (extent.advances.empty())
        extent.advances.assign(run.text.size(), extent.width / static_cast<int>(run.text.size()));
    extent.width = 0;
    for (int& advance : extent.advances) {
        // `rest` is shared by all runs of the line. With 11 pixels for 4 blanks, each is 2 and
        // `rest` 3, so the first three blanks grow by 3 and the last by 2.
        advance += each + (rest-- > 0 ? 1 : 0);
        extent.width += advance;
    }
}

// Shares the room that is left among the blanks between the words. The blanks after the last word would then run
// past the edge, and are left out; a line with no blanks between its words keeps them.
void spread_line(std::vector<RichRun>& line, int width) {
    auto words_end = line.end();
    while (words_end != line.begin() && is_blank(*std::prev(words_end))) --words_end;
    int blanks = 0;
    for (auto run = line.begin(); run != words_end; ++run)
        blanks += is_blank(*run) ? static_cast<int>(run->text.size()) : 0;
    // Leaves before the erase, and also keeps the division below from a zero divisor.
    if (blanks == 0) return;
    line.erase(words_end, line.end());

    // Measured from the right edge of the last word, now that the blanks behind it are gone.
    const int spare = width - line.back().x - line.back().extent.width;
    int rest = spare % blanks;
    int x = 0;
    for (RichRun& run : line) {
        if (is_blank(run)) widen_blanks(run, spare / blanks, rest);
        run.x = x;
        x += run.extent.width;
    }
}

void shift_line(std::span<RichRun> line, int distance) {
    for (RichRun& run : line) run.x += distance;
}

class Flow {
public:
    Flow(std::wstring_view text, int width, Justify justify, RichMeasures& measures)
        : scanner_{text}, width_{width}, justify_{justify}, measures_{measures}, line_height_{measures.line_height()} {}

    // Moves the layout out, so a Flow can run only once. The last line has no segment to end it
    // and is ended here; it is spread like the others unless it ends in blanks.
    RichLayout run() && {
        while (const auto segment = scanner_.next()) take(*segment);
        end_line(!line_.empty() && is_blank(line_.back()) ? LineEnd::padding : LineEnd::full);
        return std::move(layout_);
    }

private:
    // A last line that blanks fill up is not spread.
    enum class LineEnd { full, padding };

    void take(const RichSegment& segment) {
        switch (segment.kind) {
        case RichSegment::Kind::word: place_word(segment.text); break;
        case RichSegment::Kind::blanks: place_blanks(segment.text); break;
        case RichSegment::Kind::new_line: end_line(LineEnd::full); break;
        case RichSegment::Kind::font: switch_font({segment.number}); break;
        case RichSegment::Kind::colour: colour_ = {segment.number}; break;
        case RichSegment::Kind::style_class: switch_class(segment.class_name); break;
        }
    }

    void switch_font(const RichChoice& font) {
        font_ = font;
        measures_.use_font(font);
        // A larger font deepens the line that has begun; a smaller one does not make it shallower.
        line_height_ = std::max(line_height_, measures_.line_height());
    }

    void switch_class(const std::string& name) {
        colour_ = {0, name};
        // An empty name takes font and colour back to the start's. A class without a font changes
        // the colour alone.
        if (name.empty() || measures_.class_has_font(name)) switch_font({0, name});
    }

    void place_blanks(std::wstring_view blanks) {
        // Justified lines begin with a word, so blanks at their start are dropped.
        if (line_.empty() && justify_ != Justify::none) return;
        // Blanks that do not fit are not carried over: they end the line and vanish.
        if (x_ + width_of(blanks) <= width_) place(blanks);
        else end_line(scanner_.rest().empty() ? LineEnd::padding : LineEnd::full);
    }

    void place_word(std::wstring_view word) {
        while (!word.empty()) {
            // A word too wide for any line is cut into pieces. If 4 characters fit, one of 10
            // gives 4, 4 and 2, each piece starting a new line where the current one has no room.
            const std::wstring_view piece = word.substr(0, length_that_fits(word));
            if (!line_.empty() && x_ + width_of(piece) > width_) end_line(LineEnd::full);
            place(piece);
            word.remove_prefix(piece.size());
        }
    }

    // On a line of its own; one character at least, however narrow the block is.
    size_t length_that_fits(std::wstring_view word) {
        // A piece may be one pixel wider than the block here, while text that joins a begun line
        // may not.
        const auto fits = [&](size_t length) { return width_of(word.substr(0, length)) <= width_ + 1; };
        if (fits(word.size())) return word.size();
        size_t fitting = 1;
        // `fitting` is the longest length accepted so far and `too_long` is known not to fit; the
        // search ends when they are neighbours. With 10 characters of which 4 fit, it tries 5, 3
        // and 4, and stops at 4.
        for (size_t too_long = word.size(); fitting + 1 < too_long;) {
            const size_t middle = (fitting + too_long) / 2;
            (fits(middle) ? fitting : too_long) = middle;
        }
        // Never cuts a surrogate pair in two: the piece gives up its last character, or takes both
        // halves if it would otherwise be left empty.
        if (fitting < word.size() && is_low_surrogate(word[fitting])) return fitting == 1 ? 2 : fitting - 1;
        return fitting;
    }

    int width_of(std::wstring_view text) {
        // Works on a copy, so that a trial leaves the line's carry alone. Only place() moves it
        // on.
        int carry = carry_;
        return measures_.measure(text, carry).width;
    }

    // The block takes the line's height from before this text, so a larger font that a line starts with and takes
    // back before its first word still deepens it.
    void place(std::wstring_view text) {
        layout_.height = std::max(layout_.height, measures_.depth_of(heights_above_ + line_height_));
        // The first text of a line sets its height afresh, dropping what fonts switched before it
        // had asked for.
        line_height_ = std::max(line_.empty() ? 0 : line_height_, measures_.line_height());
        line_.push_back(
            {text, font_, colour_, x_, measures_.depth_of(heights_above_), measures_.measure(text, carry_)});
        x_ += line_.back().extent.width;
        layout_.width = std::max(layout_.width, x_);
    }

    void end_line(LineEnd end) {
        // x_ is where the next run would begin, blanks at the end included. In a block of 100, a
        // line of 60 moves by 39 to the right edge, which leaves one pixel free, or by 20 to the
        // centre.
        if (justify_ == Justify::right) shift_line(line_, width_ - x_ - 1);
        if (justify_ == Justify::centre || justify_ == Justify::centre_vertically) shift_line(line_, (width_ - x_) / 2);
        if (justify_ == Justify::both && end == LineEnd::full) spread_line(line_, width_);
        std::ranges::move(line_, std::back_inserter(layout_.runs));

        line_.clear();
        x_ = 0;
        carry_ = no_carry;
        // An empty line counts as well and pushes the next one down. The layout's height grows
        // only in place(), so new lines at the end of the text do not add to it.
        heights_above_ += line_height_;
        line_height_ = measures_.line_height();
    }

    RichScanner scanner_;
    int width_;
    Justify justify_;
    RichMeasures& measures_;

    RichChoice font_;
    RichChoice colour_;
    std::vector<RichRun> line_;
    int x_ = 0;
    int carry_ = no_carry;
    int line_height_;
    int heights_above_ = 0;
    RichLayout layout_;
};

} // namespace

RichLayout lay_out_rich_text(std::wstring_view text, int width, Justify justify, RichMeasures& measures) {
    return Flow{text, width, justify, measures}.run();
}

} // namespace wyn
