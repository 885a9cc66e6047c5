// add_printer.exe [FILE]: adds the PostScript printer to the Wine prefix for good, printing into FILE ("printed.ps"
// in the current folder when none is given).
#include "tools/wine_printer/wine_printer.h"

#include <winspool.h>

#include <cstdio>

int main(int argc, char** argv) {
    char folder[MAX_PATH] = {};
    GetCurrentDirectoryA(sizeof folder, folder);
    const std::string output = argc > 1 ? argv[1] : std::string{folder} + "\\printed.ps";
    const HANDLE printer = wyn::wine_printer::add(folder, output);
    if (printer == nullptr) {
        std::fprintf(stderr, "The printer could not be added (%lu)\n", GetLastError());
        return 1;
    }
    ClosePrinter(printer);
    return 0;
}
