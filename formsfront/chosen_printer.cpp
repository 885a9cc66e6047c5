/*
 * Runs the print dialog and keeps its result in the shared printer record. A device context that
 * the user's choice brings is owned here and lent to the print engine until another replaces it.
 */
#include "formsfront/chosen_printer.h"

#include "formsfront/engine_calls.h"

#include <commdlg.h>

#include <utility>

namespace wyn::forms {
namespace {

DEVMODEA settings_in(HGLOBAL block) {
    DEVMODEA settings{};
    if (const void* bytes = GlobalLock(block)) {
        // A driver may append private data to the structure, so the block can be larger than
        // settings; only the part that fits is copied.
        std::memcpy(&settings, bytes, std::min<size_t>(GlobalSize(block), sizeof settings));
        GlobalUnlock(block);
    }
    return settings;
}

// A name that fills the item has no zero byte behind it.
std::string device_name(const DEVMODEA& settings) {
    const std::string_view name = as_text(settings.dmDeviceName);
    return std::string{name.substr(0, name.find('\0'))};
}

} // namespace

bool choose_printer() {
    PRINTDLGA dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.Flags = PD_RETURNDC;
    const bool chosen = PrintDlgA(&dialog);
    if (chosen) {
        keep_printer_context(dialog.hDC);
        printer.settings = settings_in(dialog.hDevMode);
        printer.name = device_name(printer.settings);
        // With any other value the orientation chosen earlier stays.
        if (printer.settings.dmOrientation == DMORIENT_PORTRAIT) printer.orientation = Orientation::portrait;
        if (printer.settings.dmOrientation == DMORIENT_LANDSCAPE) printer.orientation = Orientation::landscape;
    }
    GlobalFree(dialog.hDevMode);
    GlobalFree(dialog.hDevNames);
    return chosen;
}

void keep_printer_context(HDC context) {
    set_print_dc(context); // first, so that the engine never holds a context that is gone
    if (const HDC earlier = std::exchange(printer.context, context)) DeleteDC(earlier);
}

} // namespace wyn::forms
