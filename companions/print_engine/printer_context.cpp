/*
 * Makes a device context from a printer's name. The driver is asked for its settings, the
 * orientation is changed in them if the caller wants a certain one, and the context is created
 * with the result. A printer that cannot be opened gives empty settings and so an empty context.
 */
#include "companions/print_engine/printer_context.h"

#include <winspool.h>

#include <vector>

namespace wyn::print_engine {
namespace {

struct ClosePrinterHandle {
    void operator()(HANDLE printer) const { ClosePrinter(printer); }
};

// A DEVMODE with the driver's own data behind it; empty when the printer does not answer.
std::vector<uint8_t> settings_of(std::string& name) {
    HANDLE handle = nullptr;
    if (name.empty() || !OpenPrinterA(name.data(), &handle, nullptr)) return {};
    const Owned<HANDLE, ClosePrinterHandle> printer{handle};
    // A size of zero asks how many bytes the driver needs; the second call fills them.
    const LONG size = DocumentPropertiesA(nullptr, handle, name.data(), nullptr, nullptr, 0);
    if (size <= 0) return {};
    std::vector<uint8_t> settings(std::max(as_size(size), sizeof(DEVMODEA)));
    auto* const mode = reinterpret_cast<DEVMODEA*>(settings.data());
    if (DocumentPropertiesA(nullptr, handle, name.data(), mode, nullptr, DM_OUT_BUFFER) != IDOK) return {};
    return settings;
}

} // namespace

std::string default_printer() {
    DWORD size = 0;
    GetDefaultPrinterA(nullptr, &size);
    // The extra byte keeps the buffer from being empty when there is no default printer.
    std::vector<char> name(size + 1);
    return GetDefaultPrinterA(name.data(), &size) ? name.data() : "";
}

OwnedDc printer_context(std::string name, Orientation orientation) {
    std::vector<uint8_t> settings = settings_of(name);
    if (settings.empty()) return {};
    auto* const mode = reinterpret_cast<DEVMODEA*>(settings.data());
    if (orientation != Orientation::printers_own) {
        // A driver heeds dmOrientation only if its bit is set in dmFields.
        mode->dmFields |= DM_ORIENTATION;
        mode->dmOrientation = orientation == Orientation::landscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
    }
    return OwnedDc{CreateDCA(nullptr, name.c_str(), nullptr, mode)};
}

} // namespace wyn::print_engine
