// The printer that the user has chosen in the page set-up.
#pragma once

#include "wyn/print_engine.h"

#include <windows.h>

#include <string>

namespace wyn::forms {

// The context ends with the editor's session; the rest lasts as long as the process.
struct ChosenPrinter {
    HDC context = nullptr;
    std::string name;
    DEVMODEA settings{};
    print_engine::Orientation orientation = print_engine::Orientation::printers_own;
};

inline ChosenPrinter printer;

// Shows the common print dialog. False when the user cancels it.
bool choose_printer();

// Takes the context over and lends it to the print engine, in place of the one kept so far. It may be null.
void keep_printer_context(HDC context);

} // namespace wyn::forms
