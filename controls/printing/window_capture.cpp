/*
 * Copies the pixels that a window or the screen shows into memory and stretches them over a device
 * context. capture_to_printer puts them into a box of the context in use; print_screen opens a
 * print job of its own on a printer chosen in a dialog. Both take the same path: a name is
 * resolved to a window, the capture gives CapturedPixels or nothing, and stretch_pixels scales the
 * result. Nothing is printed when the window does not exist.
 */
#include "controls/printing/window_capture.h"

#include "controls/printing/captured_pixels.h"
#include "controls/printing/print_job.h"
#include "controls/printing/printer.h"
#include "core/panels/current.h"
#include "core/window_table/window_hooks.h"
#include "core/window_table/window_table.h"
#include "windows/context/drawing.h"
#include "windows/context/handles.h"
#include "wyn/records/window_def.h"

#include <commdlg.h>

namespace wyn {
namespace {

constexpr std::string_view desktop_name = "DESKTOP";

std::optional<CapturedPixels> copy_from(HDC source, PixelSize size) {
    return capture_pixels(source, size,
                          [&](HDC copy) { BitBlt(copy, 0, 0, size.width, size.height, source, 0, 0, SRCCOPY); });
}

std::optional<CapturedPixels> capture_screen() {
    const OwnedDc screen{CreateDCA("DISPLAY", nullptr, nullptr, nullptr)};
    return copy_from(screen.get(), {GetDeviceCaps(screen.get(), HORZRES), GetDeviceCaps(screen.get(), VERTRES)});
}

// In the middle of a print too.
void display_on_screen(const Window& window) {
    const Restore selection{current};
    // printing() is asked here, before the print mode is overridden below. During a print the
    // screen's converters have to stand in, or the window would be laid out in the printer's
    // units.
    const Restore units{unit_converters, drawing.printing() ? print_job.screen_converters : unit_converters};
    const Restore dc{drawing.current_dc, nullptr};
    const Restore mode{drawing.print_mode, PrintMode::screen};
    select_window(window);
    display_window();
}

std::optional<CapturedPixels> capture_window(const Window& window) {
    const HWND handle = window_handle(window);
    if (!IsWindow(handle)) return std::nullopt;
    // The copy takes what is on the screen, so a window that is not displayed yet has to be
    // painted first.
    if (window[window_def::paint_sw] != PaintState::displayed) display_on_screen(window);
    // GetWindowDC covers the title bar and borders too, not just the client area.
    const WindowDc source{handle, GetWindowDC(handle)};
    return copy_from(source.get(), window_size(handle));
}

Window window_named(Name name) { return name.given() ? find_window(name) : first_window(); }

void stretch_pixels(HDC dc, const Box& box, const CapturedPixels& pixels) {
    StretchDIBits(dc, box.x, box.y, box.width, box.height, 0, 0, pixels.size().width, pixels.size().height,
                  pixels.rows.data(), reinterpret_cast<const BITMAPINFO*>(&pixels.info), DIB_RGB_COLORS, SRCCOPY);
}

// None when the user cancels.
OwnedDc choose_printer() {
    PRINTDLGA dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.Flags = PD_RETURNDC;
    const bool chosen = PrintDlgA(&dialog);
    // The dialog allocates both blocks and leaves them to the caller to free. Either may be null.
    for (const HGLOBAL settings : {dialog.hDevMode, dialog.hDevNames})
        if (settings != nullptr) GlobalFree(settings);
    return OwnedDc{chosen ? dialog.hDC : nullptr};
}

void print_across_page(HDC printer, const CapturedPixels& pixels) {
    DOCINFOA document{};
    document.cbSize = sizeof document;
    document.lpszDocName = "rn5t";
    if (StartDocA(printer, &document) <= 0) return;
    StartPage(printer);
    const int width = GetDeviceCaps(printer, HORZRES);
    // The height follows from the width: 800 by 600 pixels on a page 2400 dots wide give 2400 *
    // 600 / 800 = 1800. Multiplying first keeps the fraction from being lost.
    stretch_pixels(printer, {0, 0, width, width * pixels.size().height / pixels.size().width}, pixels);
    EndPage(printer);
    EndDoc(printer);
}

} // namespace

void capture_to_printer(std::string_view name, Box box, SpecialFormat mode) {
    // A name that merely begins with "DESKTOP" also means the screen. Without a point, find gives
    // npos and substr keeps the whole name.
    const auto pixels = name.starts_with(desktop_name) ? capture_screen()
                                                       : capture_window(window_named(name.substr(0, name.find('.'))));
    if (!pixels) return;
    if (mode == SpecialFormat::size_field_to_image)
        box = {box.x, box.y, printer_x(pixels->size().width), printer_y(pixels->size().height)};
    if (mode == SpecialFormat::keep_aspect) box = fit_keep_aspect(pixels->size(), box);
    stretch_pixels(drawing.current_dc, box, *pixels);
}

void print_screen(Name name) {
    const bool whole_screen = name.empty() || name.text().starts_with(desktop_name);
    const Window window = window_named(name);
    // Tested before the dialog, so that nobody picks a printer for a window that does not exist.
    // capture_window tests again, as the window may close while the dialog is open or messages are
    // pumped.
    if (!whole_screen && !IsWindow(window_handle(window))) return;
    const OwnedDc printer = choose_printer();
    if (!printer) return;
    pump_pending_messages(); // so that what the dialog covered is painted again
    if (const auto pixels = whole_screen ? capture_screen() : capture_window(window))
        print_across_page(printer.get(), *pixels);
}

} // namespace wyn
