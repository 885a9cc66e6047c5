#include "controls/text/text_run.h"

#include "controls/borders/field_border.h"
#include "controls/borders/polyline.h"
#include "controls/colours/colour_cache.h"
#include "controls/field_controls/control_state.h"
#include "controls/fills/pixel_fills.h"
#include "controls/fonts/screen_fonts.h"
#include "controls/printing/printer.h"
#include "controls/printing/printer_font.h"
#include "controls/rich_text/rich_text.h"
#include "controls/text/text_measure.h"
#include "controls/text/wide_text.h"
#include "core/fonts/fonts.h"
#include "core/panels/current.h"
#include "core/statics/rgb_mode.h"
#include "core/window_table/unit_converters.h"
#include "core/window_table/window_hooks.h"
#include "fields/editing/edit_state.h"
#include "fields/records/field_mark.h"
#include "windows/context/drawing.h"
#include "windows/context/handles.h"
#include "wyn/records/font_def.h"
#include "wyn/records/window_def.h"

namespace wyn {
namespace {

constexpr size_t longest_run = 32000;
constexpr int plain_height = 16; // in pixels
constexpr int boxed_height = 24;

Justify justification() { return static_cast<Justify>(edit_state.edit_justify); }

// A run as it was asked for.
struct Run {
    int row;
    int column;
    int width;
    int height;
    std::string_view text;
    int colour;
    int attribute;

    int kind() const { return attribute & text_attribute::kind_mask; }
    Border border() const { return static_cast<Border>(kind()); }
    bool in_pixels() const { return kind() == text_attribute::in_pixels; }
    bool has_line_border() const { return border() == Border::standard || border() == Border::line; }
    bool framed() const { return has_line_border() || border() == Border::flat; }
    bool boxed() const { return framed() || border() == Border::none_aligned; }
    bool wrapped() const { return (attribute & text_attribute::wrapped) != 0; }
    bool laid_out_by_us() const {
        return wrapped() && ((attribute & text_attribute::rich) != 0 ||
                             (drawing.printing() && font_option(FontOption::own_printer_word_wrap)));
    }
    int height_or_usual() const {
        return height != 0 ? height : pixels_as_tenths(boxed() ? boxed_height : plain_height);
    }
};

// Screen pixels as pixels of the device that is drawn on.
int across(int pixels) {
    if (!drawing.printing()) return pixels;
    return pixels * column_to_x(1) / std::max<int>(current.window[window_def::cell_width], 1);
}

int down(int pixels) {
    if (!drawing.printing()) return pixels;
    return pixels * row_to_y(1) / std::max<int>(current.window[window_def::cell_height], 1);
}

RECT outer_rectangle(const Run& run) {
    if (run.in_pixels()) return {run.column, run.row, run.column + run.width, run.row + run.height_or_usual()};
    RECT area = cell_rectangle(run.row, run.column, run.width, run.height_or_usual());
    if (run.height != 0 || combo_alignment_height() == 0) return area;
    if (run.framed()) area.bottom = area.top + combo_alignment_height() - (three_d_mode() == 0 ? 1 : 0);
    else if (run.border() == Border::thin_3d) area.bottom = area.top + combo_alignment_height() - 2;
    return area;
}

// Works out where the text goes and paints it, in the font that is selected.
class RunPainter {
public:
    explicit RunPainter(const Run& run)
        : run_{run}, dc_{drawing.current_dc}, wide_{to_wide(run.text).substr(0, longest_run)}, colour_{run.colour},
          area_{outer_rectangle(run)}, corner_{area_.left, area_.top} {
        if (run.text.size() == 1) wide_ += L' ';
        text_ = wide_;
        inset_by_border();
        if (mark_field_range) narrow_to(*mark_field_range);
        if (const int degrees = font_escapement() / 10; degrees != 0) move_to_rotated_start(degrees);
        colour_ = resolve_window_colour(colour_);
    }

    void paint() {
        if (needs_fresh_background()) {
            if (const HWND window = window_handle()) InvalidateRect(window, &area_, TRUE);
            return;
        }
        if (IsRectEmpty(&area_)) return;
        SetTextColor(dc_, colour_rgb(colour_, ColourSide::foreground));
        SetBkMode(dc_, TRANSPARENT);
        if (needs_filling()) paint_filled();
        else paint_opaque();
    }

private:
    void inset_by_border() {
        if (run_.border() == Border::old_3d) {
            ++area_.right;
            ++area_.bottom;
        }
        if (!run_.boxed()) return;
        const bool deep = three_d_mode() != 0 && run_.border() != Border::line && run_.border() != Border::flat;
        const int thickness = deep ? 2 : 1;
        InflateRect(&area_, run_.framed() ? -across(thickness) : 0, -down(thickness));
        offset_ = {run_.framed() ? across(thickness) + across(1) : 0, down(deep ? 3 : 4)};
    }

    void narrow_to(const MarkRange& range) {
        const size_t start = std::min(as_size(range.start), text_.size());
        const int skipped = text_extent(text_.substr(0, start)).width;
        text_ = text_.substr(start, as_size(range.length));
        offset_.x += skipped;
        area_.left += skipped + (run_.has_line_border() ? 1 : 0);
        area_.right = std::min<LONG>(area_.right, area_.left + text_extent(text_).width);
        InflateRect(&area_, 0, -offset_.y);
        colour_ = range.colour;
    }

    // A rotated text starts in the corner from which it runs into the rectangle.
    void move_to_rotated_start(int degrees) {
        // A parabola stands in for the cosine.
        const auto lean = [height = text_extent(text_).height](int64_t angle) {
            constexpr int right_angle_squared = 90 * 90;
            return static_cast<int>(height * (right_angle_squared - angle * angle) / right_angle_squared);
        };
        const POINT move = degrees <= 90    ? POINT{0, height_of(area_) - lean(degrees)}
                           : degrees <= 180 ? POINT{width_of(area_) - lean(degrees - 90), height_of(area_)}
                           : degrees <= 270 ? POINT{width_of(area_), lean(degrees - 180)}
                                            : POINT{lean(degrees - 270), 0};
        offset_.x += move.x;
        offset_.y += move.y;
    }

    // A transparent text cannot wipe out the one before it; outside a paint we have to ask for one.
    bool needs_fresh_background() const {
        return has_transparent_background(colour_) && current.window[window_def::init_sw] == InitState::done &&
               !drawing.redrawing_edit_text && !drawing.printing() && !run_.in_pixels();
    }

    bool needs_filling() const {
        return rgb_mode() >= 2 || drawing.printing() || colour_ == colr::greyed || run_.wrapped() || run_.in_pixels() ||
               has_gradient_background(colour_);
    }

    void paint_opaque() {
        SetBkColor(dc_, colour_rgb(colour_, ColourSide::background));
        write_line(has_transparent_background(colour_) ? ETO_CLIPPED : ETO_CLIPPED | ETO_OPAQUE);
    }

    void paint_filled() {
        if (!text_measuring.measure_pass && !run_.in_pixels()) {
            fill_background(area_, colour_);
            if (drawing.printing()) print_border();
        }
        IntersectClipRect(dc_, area_.left, area_.top, area_.right, area_.bottom);
        if (run_.laid_out_by_us()) draw_rich_text(text_, block_area());
        else if (run_.wrapped()) write_paragraph();
        else write_line(0);
    }

    void print_border() const {
        if (run_.border() == Border::none || run_.border() == Border::none_aligned) return;
        draw_field_border(run_.row, run_.column, run_.width, run_.height_or_usual(),
                          static_cast<BorderStyle>(run_.kind()), BorderStyle::none, colr::standard);
    }

    void write_line(UINT options) {
        std::vector<int> advances;
        if (justification() != Justify::none) offset_.x += justify_text_offset(text_, width_of(area_) - offset_.x);
        else if (current_font[font_def::character_extra] != 0) advances = spread_character_extra(text_);
        if (justification() == Justify::centre_vertically)
            offset_.y += centre_text_vertically(height_of(area_) - offset_.y);
        if (!advances.empty()) SetTextCharacterExtra(dc_, 0);
        ExtTextOutW(dc_, corner_.x + offset_.x, corner_.y + offset_.y, options, &area_, text_.data(),
                    static_cast<UINT>(text_.size()), advances.empty() ? nullptr : advances.data());
    }

    void write_paragraph() {
        const UINT alignment = justification() == Justify::right    ? DT_RIGHT
                               : justification() == Justify::centre ? DT_CENTER
                                                                    : DT_LEFT;
        DrawTextW(dc_, text_.data(), static_cast<int>(text_.size()), &area_, DT_WORDBREAK | DT_NOPREFIX | alignment);
    }

    // The part of the area that the measured block takes when it is justified.
    RECT block_area() const {
        RECT block = area_;
        if (text_measuring.measure_pass) return block;
        const int width = text_measuring.measured_block_width;
        if (justification() == Justify::right) block.left = block.right - width - 1;
        if (justification() == Justify::centre || justification() == Justify::centre_vertically) {
            block.left += (width_of(area_) - width) / 2;
            block.right = block.left + width + 1;
        }
        if (justification() == Justify::centre_vertically)
            block.top += (height_of(area_) - text_measuring.measured_block_height) / 2;
        return block;
    }

    const Run& run_;
    const HDC dc_;
    std::wstring wide_;
    std::wstring_view text_; // the part of it that is drawn
    int colour_;
    RECT area_;          // what is filled, and what the text is clipped to
    const POINT corner_; // of the area before any inset
    POINT offset_{};     // of the text from that corner
};

void paint_run(const Run& run) {
    const Restore font{current_font};
    const PrinterFont printer_font;
    select_panel_font();
    const SavedDc saved{drawing.current_dc};
    RunPainter{run}.paint();
}

bool needs_measuring_pass(const Run& run) {
    return run.laid_out_by_us() && justification() != Justify::none && justification() != Justify::both;
}

} // namespace

void draw_text_run(int row, int column, int width, int height, std::string_view text, int colour, int attribute) {
    if (width == 0) return;
    const Run run{row, column, width, height, text, colour, attribute};
    const WindowDrawing window;
    if (run.kind() == text_attribute::printer_escape && drawing.printing()) return printer_escape_passthrough(text);

    text_measuring.reset();
    if (needs_measuring_pass(run)) {
        const Restore measuring{text_measuring.measure_pass, true};
        paint_run(run);
    }
    paint_run(run);
}

void underline_char(int row, int column, int index, std::string_view text, int colour) {
    const POINT origin = row < 0 && column < 0 ? POINT{-column, -row} : cell_origin(row, column);
    underline_char_at(origin.x, origin.y, index, text, colour);
}

void underline_char_at(int x, int y, int index, std::string_view text, int colour) {
    const WindowDrawing window;
    select_panel_font();
    const std::wstring rest = to_wide(slice(text, as_size(index)));
    TEXTMETRICW metrics{};
    GetTextMetricsW(window.dc(), &metrics);
    const int left = x + text_extent(to_wide(text.substr(0, as_size(index)))).width;
    const int line_y = y + metrics.tmAscent + 1;
    draw_polyline(colour_pen(resolve_window_colour(colour), ColourSide::foreground),
                  {{left, line_y}, {left + text_extent(rest.substr(0, 1)).width, line_y}});
}

} // namespace wyn
