// A PostScript printer of 300 dots to the inch that prints into a file. Wine comes with no printer, so the tests and
// the forms example add this one.
#pragma once

#include <windows.h>

#include <string>

namespace wyn::wine_printer {

inline constexpr const char* name = "Test PostScript";

// Replaces one of the name that was left behind, writes the printer's description into the folder and makes the
// printer the default. Null when Windows refuses it; GetLastError says why.
HANDLE add(const std::string& folder, const std::string& output_file);
void remove(HANDLE printer);

} // namespace wyn::wine_printer
