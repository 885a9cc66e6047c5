#include "controls/printing/printer_font.h"

#include "controls/fonts/screen_fonts.h"
#include "controls/printing/forms_hooks.h"
#include "controls/printing/printer.h"
#include "core/configuration/configuration.h"
#include "core/configuration/options.h"
#include "core/fonts/fonts.h"
#include "core/text/numbers.h"
#include "core/text/text.h"
#include "windows/context/drawing.h"
#include "wyn/records/font_def.h"

namespace wyn {
namespace {

constexpr int narrowest_font = 4;

// The text whose width on paper is to match its width on the screen.
struct Sample {
    std::string text = "0123456789";
    int reduction_percent = 0;

    int length() const { return static_cast<int>(text.size()); }
};

// What a screen font is like on the reference context.
struct ScreenMeasures {
    int width = 0;
    int character_height = 0;
    int sample_width = 0;
    bool fixed_pitch = false;
};

struct MatchedFont {
    void* screen_font = nullptr;
    int width = 0;
    int height = 0;
    int character_extra = 0;
    int interval = 0; // one more pixel on every interval / 10-th character
    uint8_t charset = 0;
    int x_height = 0;
};

// What the printer font has taken the place of.
struct ReplacedFont {
    FontRecord record;
    int width = 0;
    int height = 0;
    int character_extra = 0;
    void* handle = nullptr;
    HGDIOBJ selected = nullptr;
};

struct PrinterFonts {
    std::optional<Sample> configured_sample; // read once for each print
    MatchedFont matched;
    ReplacedFont replaced;

    void reset() { *this = {}; }
};

PrinterFonts printer_fonts;

Sample read_configured_sample() {
    Sample sample;
    const auto value = config_value("?FNT");
    if (!value || value->empty()) return sample;
    sample.text = value->front() == '?' ? "Your Print" : std::string(sample.text.size(), value->front());
    if (slice(*value, 1).starts_with('-')) sample.reduction_percent = parse_digits(slice(*value, 2, 1));
    return sample;
}

Sample choose_sample() {
    if (!printer_fonts.configured_sample) printer_fonts.configured_sample = read_configured_sample();
    Sample sample = *printer_fonts.configured_sample;
    const bool own_letters = font_option(FontOption::fit_sample);
    if (own_letters && !get_str_letters().empty()) sample.text = get_str_letters();
    forms_hook_log(own_letters ? "fon6=1" : "fon6=0");
    return sample;
}

SIZE extent_of(HDC dc, std::string_view text) {
    SIZE size{};
    GetTextExtentPoint32A(dc, text.data(), static_cast<int>(text.size()), &size);
    return size;
}

ScreenMeasures measure_screen_font(const FontRecord& font, const Sample& sample, MatchedFont& matched) {
    const HDC dc = reference_dc();
    const SavedDc saved{dc};
    SelectObject(dc, font.handle());
    SetTextCharacterExtra(dc, 0);
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    matched.charset = metrics.tmCharSet;
    matched.x_height = extent_of(dc, "x").cy;

    // The bit is set for fonts of variable pitch.
    ScreenMeasures screen{.width = font[font_def::width],
                          .character_height = metrics.tmHeight - metrics.tmInternalLeading,
                          .fixed_pitch = (metrics.tmPitchAndFamily & TMPF_FIXED_PITCH) == 0};
    const bool fit_sample = font_option(FontOption::fit_sample);
    const bool widen = font_option(FontOption::widen_printer_fonts);
    if (!fit_sample && widen && screen.width > metrics.tmAveCharWidth)
        SetTextCharacterExtra(dc, screen.width - metrics.tmAveCharWidth);
    else if (!fit_sample) screen.width = metrics.tmAveCharWidth;

    const int in_cells = screen.width * sample.length();
    screen.sample_width = extent_of(dc, sample.text).cx;
    if (fit_sample || (widen && screen.fixed_pitch && screen.sample_width < in_cells)) screen.sample_width = in_cells;
    return screen;
}

// How wide the sample is to be on paper. Fixed-pitch letters can be held to whole dots of a printer of "?DPI".
int wanted_sample_width(const ScreenMeasures& screen, const Sample& sample, int correction) {
    const int dpi = std::max(config_number("?DPI", 300), 1);
    const bool whole_dots = font_option(FontOption::fit_sample) && screen.fixed_pitch;
    int64_t width = whole_dots ? int64_t{screen.sample_width} * dpi / 96 : printer_x(screen.sample_width);
    width -= width * sample.reduction_percent / 100;
    if (screen.width != 0) width = width * (screen.width * 100 + correction) / (screen.width * 100);
    if (whole_dots) width = (width - width % sample.length()) * GetDeviceCaps(drawing.current_dc, LOGPIXELSX) / dpi;
    return static_cast<int>(width);
}

// Makes a font of the matched size the record's and the context's.
void create_printer_font(const FontRecord& font, const MatchedFont& matched) {
    const Restore mode{drawing.print_mode, PrintMode::building_font};
    font.set(font_def::width, matched.width);
    font.set(font_def::height, -matched.height);
    create_record_font();
    font.set(font_def::height, matched.height);
    printer_fonts.replaced.selected = SelectObject(drawing.current_dc, font.handle());
}

void delete_printer_font(const FontRecord& font) {
    const Restore record{current_font};
    SelectObject(drawing.current_dc, printer_fonts.replaced.selected);
    delete_font_object(font);
}

// Answers the width of the sample in the font that is left selected.
int narrow_until_sample_fits(const FontRecord& font, const Sample& sample, int wanted, MatchedFont& matched) {
    SetTextCharacterExtra(drawing.current_dc, 0);
    for (;; --matched.width) {
        create_printer_font(font, matched);
        const int width = extent_of(drawing.current_dc, sample.text).cx;
        if (width <= wanted || matched.width < narrowest_font) return width;
        delete_printer_font(font);
    }
}

void spread_spare_width(int spare, const Sample& sample, MatchedFont& matched) {
    const bool fit_sample = font_option(FontOption::fit_sample);
    if (spare <= 0) return;
    if (fit_sample || font_option(FontOption::widen_printer_fonts)) matched.character_extra = spare / sample.length();
    const int remainder = spare % sample.length();
    if (fit_sample && font_option(FontOption::spread_remainder) && remainder != 0)
        matched.interval = sample.length() * 10 / remainder;
}

void trace_match(const FontRecord& font, const MatchedFont& matched, int sample_width) {
    const int id = font[font_def::id];
    std::array<char, LF_FACESIZE> face{};
    GetTextFaceA(drawing.current_dc, face.size(), face.data());
    forms_hook_log("Fontid=" + (id < 0 ? '-' + format_number(-id, 2) : format_number(id, 3)) +
                   " nm=" + padded(face.data(), 20) + " w=" + format_number(matched.width, 3) +
                   " h=" + format_number(matched.height, 3) + " x=" + format_number(matched.character_extra, 2) +
                   " t=" + format_number(sample_width, 4));
}

void match_font(const FontRecord& font, MatchedFont& matched) {
    const Sample sample = choose_sample();
    matched = {.screen_font = font.handle()};
    const ScreenMeasures screen = measure_screen_font(font, sample, matched);

    // The correction is in hundredths of a screen pixel.
    const int correction = font[font_def::width_correction];
    matched.width = printer_x(screen.width);
    matched.width += correction * (printer_x(screen.width + 1) - matched.width) / 100;
    matched.height = printer_y(screen.character_height);

    const int wanted = wanted_sample_width(screen, sample, correction);
    const int reached = narrow_until_sample_fits(font, sample, wanted, matched);
    spread_spare_width(wanted - reached, sample, matched);
    if (font_option(FontOption::trace_printer_fonts)) trace_match(font, matched, reached);
}

} // namespace

void select_printer_font() {
    const FontRecord font = current_font;
    MatchedFont& matched = printer_fonts.matched;
    printer_fonts.replaced = {font, font[font_def::width], font[font_def::height], font[font_def::character_extra],
                              font.handle()};
    font.set(font_def::character_extra, 0);

    if (font.handle() != nullptr && font.handle() == matched.screen_font) create_printer_font(font, matched);
    else match_font(font, matched);
    SetTextCharacterExtra(drawing.current_dc, matched.character_extra);
    font.set(font_def::character_extra, matched.interval);
}

void restore_screen_font() {
    const ReplacedFont& replaced = printer_fonts.replaced;
    if (!replaced.record) return;
    delete_printer_font(replaced.record);
    replaced.record.set(font_def::width, replaced.width);
    replaced.record.set(font_def::height, replaced.height);
    replaced.record.set(font_def::character_extra, replaced.character_extra);
    replaced.record.set_handle(replaced.handle);
    printer_fonts.replaced = {};
}

PrinterFont::PrinterFont() : selected_{drawing.printing()} {
    if (selected_) select_printer_font();
}

PrinterFont::~PrinterFont() {
    if (selected_) restore_screen_font();
}

uint8_t printer_font_charset() { return printer_fonts.matched.charset; }

int printer_char_height() { return printer_fonts.matched.x_height; }

void forget_matched_font() { printer_fonts.reset(); }

} // namespace wyn
