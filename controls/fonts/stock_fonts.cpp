#include "core/fonts/stock_fonts.h"

#include "controls/printing/printer.h"
#include "core/fonts/fonts.h"
#include "windows/context/drawing.h"
#include "wyn/records/font_def.h"

#include <array>

namespace wyn {
namespace {

// By font id, from font_id::system downwards.
constexpr std::array stock_objects{SYSTEM_FONT,    ANSI_VAR_FONT,     ANSI_VAR_FONT,
                                   OEM_FIXED_FONT, SYSTEM_FIXED_FONT, ANSI_VAR_FONT};

struct StockFonts {
    std::array<FontStorage, stock_objects.size()> records;
    OwnedFont bold_font;

    void reset() { *this = {}; }
};

StockFonts stock;

struct MeasuredFont {
    TEXTMETRICA metrics{};
    std::array<char, LF_FACESIZE> face{};
};

MeasuredFont measure(HGDIOBJ font) {
    const WindowDc screen{nullptr};
    const HDC dc = drawing.printing() && reference_dc() ? reference_dc() : screen.get();
    const SelectedObject selected{dc, font};
    MeasuredFont measured;
    GetTextMetricsA(dc, &measured.metrics);
    GetTextFaceA(dc, measured.face.size(), measured.face.data());
    return measured;
}

HFONT bold_twin(const MeasuredFont& font) {
    const TEXTMETRICA& metrics = font.metrics;
    stock.bold_font = OwnedFont{CreateFontA(metrics.tmHeight, metrics.tmAveCharWidth, 0, 0, FW_BOLD, metrics.tmItalic,
                                            metrics.tmUnderlined, metrics.tmStruckOut, metrics.tmCharSet, 0, 0, 0, 0,
                                            font.face.data())};
    return stock.bold_font.get();
}

void describe(const FontRecord& record, int id, HGDIOBJ font) {
    const MeasuredFont measured = measure(font);
    const TEXTMETRICA& metrics = measured.metrics;
    // Despite its name, TMPF_FIXED_PITCH is set for fonts of variable pitch.
    const bool variable =
        metrics.tmMaxCharWidth != metrics.tmAveCharWidth && (metrics.tmPitchAndFamily & TMPF_FIXED_PITCH);
    record.set(font_def::id, id);
    record.set(font_def::width, metrics.tmAveCharWidth);
    record.set(font_def::height, metrics.tmHeight);
    record.set(font_def::pitch, variable ? FontPitch{'v'} : FontPitch::fixed);
    record.set_handle(id == font_id::ansi_variable_bold ? bold_twin(measured) : font);
}

} // namespace

FontRecord stock_font_record(int id) {
    if (id > font_id::system || id < font_id::ansi_variable_bold) return {};
    const size_t slot = as_size(font_id::system - id);
    FontStorage& storage = stock.records[slot];
    if (!storage.built()) describe(storage.build(1), id, GetStockObject(stock_objects[slot]));
    return storage.record();
}

void release_stock_font_records() { stock.reset(); }

} // namespace wyn
