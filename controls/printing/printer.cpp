#include "controls/printing/printer.h"

#include "controls/colours/field_colour.h"
#include "controls/field_controls/button_caption.h"
#include "controls/field_controls/field_control.h"
#include "controls/fills/pixel_fills.h"
#include "controls/fonts/screen_fonts.h"
#include "controls/printing/escape_text.h"
#include "controls/printing/forms_hooks.h"
#include "controls/printing/print_job.h"
#include "controls/printing/printer_font.h"
#include "controls/text/text_run.h"
#include "core/panels/current.h"
#include "windows/context/drawing.h"
#include "wyn/records/field_def.h"
#include "wyn/records/panel_def.h"

namespace wyn {
namespace {

constexpr int screen_dpi = 96;

int to_device(int pixels, int resolution) {
    return static_cast<int>(int64_t{pixels} * GetDeviceCaps(drawing.current_dc, resolution) / screen_dpi);
}

int printer_font_ascent() {
    const PrinterFont font;
    select_panel_font();
    TEXTMETRICA metrics{};
    GetTextMetricsA(drawing.current_dc, &metrics);
    return metrics.tmAscent;
}

} // namespace

int printer_x(int pixels) { return to_device(pixels, LOGPIXELSX); }

int printer_y(int pixels) {
    return static_cast<int>(int64_t{to_device(pixels, LOGPIXELSY)} * print_job.corrected_height /
                            print_job.base_height);
}

int printer_line_width() { return drawing.printing() ? printer_x(1) : 1; }

HDC reference_dc() { return print_job.reference_dc; }

void printer_escape_passthrough(std::string_view text) {
    const std::string bytes = decode_escape_text(text);
    std::string block = std::string(sizeof(uint16_t), '\0') + bytes;
    store<uint16_t>(as_writable_bytes(block), 0, static_cast<uint16_t>(bytes.size()));
    Escape(drawing.current_dc, PASSTHROUGH, static_cast<int>(block.size()), block.data(), nullptr);
}

void print_button_field(bool selected, std::string_view caption) {
    constexpr int default_height = 16;
    const Field field = current.field;
    const std::string text = format_button_caption(caption, Mnemonics::dropped);
    const int side = printer_font_ascent();
    const ControlPlace place = field_control_place(field);
    forms_hook_do_button(drawing.current_dc, selected, {place.x, place.y, place.x + side, place.y + side});

    const int indent = std::max(cell_scale().columns_in(side * 3 / 2), 1);
    const int height = field[field_def::height] != 0 ? field[field_def::height] : pixels_as_tenths(default_height);
    draw_text_run(field.panel()[panel_def::row] + field[field_def::row],
                  field.panel()[panel_def::col] + field[field_def::col] + indent, field[field_def::width] - 10 * indent,
                  height, text, field_color(FieldColour::effective), text_attribute::plain);
}

} // namespace wyn
