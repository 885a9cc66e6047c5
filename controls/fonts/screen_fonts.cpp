#include "controls/fonts/screen_fonts.h"

#include "controls/field_controls/control_state.h"
#include "controls/fonts/font_fitting.h"
#include "controls/printing/printer.h"
#include "controls/printing/printer_font.h"
#include "core/configuration/options.h"
#include "core/fonts/fonts.h"
#include "core/fonts/stock_fonts.h"
#include "windows/context/cell_metrics.h"
#include "windows/context/drawing.h"
#include "wyn/records/font_def.h"

#include <array>

namespace wyn {
namespace {

constexpr SIZE full_cell{8, 16};
constexpr SIZE small_cell{5, 13};

struct StockFont {
    int object;
    SIZE cell;
};
// By pitch, then by look: flat, 3-D.
constexpr StockFont stock_fonts[2][2] = {
    {{SYSTEM_FONT, full_cell}, {DEFAULT_GUI_FONT, small_cell}},
    {{SYSTEM_FIXED_FONT, full_cell}, {ANSI_FIXED_FONT, {8, 13}}},
};

struct BuiltInFont {
    FontStorage storage;
    OwnedFont created; // none while the stock object serves
};

struct BuiltInFonts {
    std::array<std::array<BuiltInFont, 2>, 2> stock;
    BuiltInFont secure_entry;

    void reset() { *this = {}; }
};

BuiltInFonts built_in;

HFONT handle_of(const FontRecord& font) { return static_cast<HFONT>(font.handle()); }

int escapement_of(const FontRecord& font) { return font[font_def::rotation] * 10; }

void set_face(LOGFONTA& request, std::string_view face, BYTE character_set) {
    std::ranges::fill(request.lfFaceName, '\0');
    face.copy(request.lfFaceName, LF_FACESIZE - 1);
    request.lfCharSet = character_set;
}

// The font as its record describes it.
LOGFONTA request_for(const FontRecord& font) {
    LOGFONTA request{};
    request.lfHeight = font[font_def::height];
    request.lfWidth = font[font_def::width];
    request.lfEscapement = escapement_of(font);
    request.lfWeight = font[font_def::weight] == FontWeight::bold ? FW_BOLD : FW_NORMAL;
    request.lfItalic = static_cast<BYTE>(font[font_def::italic]);
    request.lfUnderline = static_cast<BYTE>(font[font_def::underline]);
    request.lfStrikeOut = static_cast<BYTE>(font[font_def::strike_out]);
    request.lfPitchAndFamily = font[font_def::pitch] == FontPitch::fixed ? FIXED_PITCH : VARIABLE_PITCH;
    if (const std::string face = font.face(); !face.empty())
        set_face(request, face, font[font_def::char_set] != 0 ? font[font_def::char_set] : DEFAULT_CHARSET);
    return request;
}

void adapt_to_printer(LOGFONTA& request) {
    request.lfCharSet = printer_font_charset();
    if (font_option(FontOption::plain_printer_fonts)) {
        request.lfWeight = FW_DONTCARE;
    } else {
        request.lfOutPrecision = OUT_TT_PRECIS;
        request.lfQuality = DRAFT_QUALITY;
    }
}

// On the screen, or while printing on the context that stands for it.
FontMeasures measure_font(HFONT font, std::string_view sample = {}) {
    const WindowDc screen{nullptr};
    const HDC dc = drawing.printing() ? reference_dc() : screen.get();
    const SavedDc saved{dc};
    SelectObject(dc, font);
    SetTextCharacterExtra(dc, 0);
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    SIZE extent{};
    GetTextExtentPoint32A(dc, sample.data(), static_cast<int>(sample.size()), &extent);
    // Despite its name, this bit is set for fonts of variable pitch.
    const bool variable_pitch = (metrics.tmPitchAndFamily & TMPF_FIXED_PITCH) != 0;
    return {metrics.tmHeight, metrics.tmAveCharWidth, metrics.tmMaxCharWidth, variable_pitch, extent.cx};
}

// Tries fonts for a record, whose handle is always that of the font in hand.
class RecordTrials final : public FontTrials {
public:
    RecordTrials(FontRecord font, OwnedFont& created, const LOGFONTA& request, std::string_view sample)
        : font_{font}, created_{created}, request_{request}, sample_{sample} {}

    FontMeasures measure() override { return measure_font(handle_of(font_), sample_); }

    void replace(TrialFace face, int height, int width) override {
        LOGFONTA request = face == TrialFace::own ? request_ : fallback(face == TrialFace::fixed_fallback);
        request.lfHeight = height;
        request.lfWidth = width;
        created_ = OwnedFont{CreateFontIndirectA(&request)};
        font_.set_handle(created_.get());
    }

private:
    LOGFONTA fallback(bool fixed) const {
        const bool shrinking = font_option(FontOption::shrink_to_full_cell);
        LOGFONTA request = request_;
        set_face(request, fixed ? "Courier New" : "Arial", shrinking ? ANSI_CHARSET : DEFAULT_CHARSET);
        request.lfPitchAndFamily = fixed ? FIXED_PITCH : VARIABLE_PITCH;
        if (fixed && !shrinking && has_ibm_flag(ibm_flag::compatibility_mode)) request.lfWeight = FW_BOLD;
        return request;
    }

    FontRecord font_;
    OwnedFont& created_;
    LOGFONTA request_;
    std::string_view sample_;
};

// What spreads the fitted font over the cell's width.
int character_extra_of(const FontRecord& font, std::string_view sample) {
    const auto spare_beside = [&](std::string_view text) {
        return font[font_def::width] * static_cast<int>(text.size()) - measure_font(handle_of(font), text).sample_width;
    };
    if (design_cell_width() > 0)
        if (const int spare = spare_beside("x"); spare > 0) return character_extra_for(spare, 1, false);
    if (sample.empty()) return 0;
    return character_extra_for(spare_beside(sample), static_cast<int>(sample.size()),
                               font_option(FontOption::spread_remainder));
}

// Fits the record's font to its cell. `created` owns that font, unless it is a stock object.
void create_cell_font(const FontRecord& font, OwnedFont& created, const LOGFONTA& request) {
    const bool by_sample = font[font_def::id] != font_id::standard && font_option(FontOption::fit_sample);
    const std::string sample = by_sample ? get_str_letters() : "";
    const FontCell cell{.width = font[font_def::width],
                        .height = font[font_def::height],
                        .stock = !created,
                        .keep_face = font[font_def::char_set] != 0,
                        .one_pixel_wider = font_option(FontOption::one_pixel_wider),
                        .sample_length = static_cast<int>(sample.size())};
    RecordTrials trials{font, created, request, sample};
    const bool fixed = font_option(FontOption::shrink_to_full_cell) ? shrink_font_to_cell(trials, cell)
                                                                    : fit_font_to_cell(trials, cell);
    font.set(font_def::pitch, fixed ? FontPitch::fixed : FontPitch::variable);
    font.set(font_def::character_extra, character_extra_of(font, sample));
}

void set_cell(const FontRecord& font, SIZE cell) {
    font.set(font_def::width, cell.cx);
    font.set(font_def::height, cell.cy);
}

void build_stock_font(BuiltInFont& slot, bool fixed, bool three_d) {
    const bool full_size = font_option(FontOption::shrink_to_full_cell);
    const StockFont& stock = stock_fonts[fixed][three_d];
    const FontRecord font = slot.storage.build(0);
    font.set(font_def::id, fixed ? font_id::fixed : font_id::standard);
    font.set_handle(GetStockObject(stock.object));
    set_cell(font, full_size ? full_cell : stock.cell);

    LOGFONTA replacement = request_for(font);
    replacement.lfWeight = three_d && !full_size ? FW_NORMAL : FW_BOLD;
    create_cell_font(font, slot.created, replacement);
    set_cell(font, full_cell);
}

void build_secure_entry_font(BuiltInFont& slot) {
    const FontRecord font = slot.storage.build(0);
    set_cell(font, small_cell);
    LOGFONTA request{};
    request.lfHeight = small_cell.cy;
    request.lfWidth = small_cell.cx;
    set_face(request, "Tahoma", DEFAULT_CHARSET);
    slot.created = OwnedFont{CreateFontIndirectA(&request)};
    font.set_handle(slot.created.get());
}

void delete_font_of(const FontRecord& font) {
    if (font.handle()) DeleteObject(handle_of(font));
    font.set_handle(nullptr);
}

} // namespace

bool font_option(FontOption option) { return slice(get_fon_switches(), static_cast<size_t>(option), 1) == "1"; }

void select_stock_font(char pitch) {
    const bool fixed = static_cast<FontPitch>(pitch) == FontPitch::fixed;
    const bool three_d = three_d_mode() != 0;
    BuiltInFont& slot = built_in.stock[fixed][three_d];
    if (!slot.storage.built()) build_stock_font(slot, fixed, three_d);
    current_font = slot.storage.record();
}

void select_secure_entry_font() {
    if (!built_in.secure_entry.storage.built()) build_secure_entry_font(built_in.secure_entry);
    current_font = built_in.secure_entry.storage.record();
}

void select_panel_font() {
    if (!drawing.current_dc || !current_font.handle()) return;
    SelectObject(drawing.current_dc, handle_of(current_font));
    if (!drawing.printing())
        SetTextCharacterExtra(drawing.current_dc, current_font[font_def::character_extra] / character_extra_unit);
}

void create_record_font() {
    const FontRecord font = current_font;
    const bool for_printer = drawing.print_mode == PrintMode::building_font;
    const bool has_cell = font[font_def::width] != 0;
    LOGFONTA request = request_for(font);
    if (for_printer) adapt_to_printer(request);
    else if (has_cell && (font_option(FontOption::one_pixel_wider) || font_option(FontOption::fit_sample)))
        ++request.lfWidth;

    OwnedFont created{CreateFontIndirectA(&request)};
    font.set_handle(created.get());
    if (!has_cell) font.set(font_def::width, measure_font(created.get()).average_width);
    else if (!for_printer) create_cell_font(font, created, request);
    created.release();
}

int font_escapement() { return escapement_of(current_font); }

void delete_font_object(const FontRecord& font) {
    current_font = font;
    delete_font_of(font);
}

void delete_all_font_objects() {
    for (const FontRecord& font : font_entries()) delete_font_of(font);
    built_in.reset();
    release_stock_font_records();
}

} // namespace wyn
