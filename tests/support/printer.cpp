/*
 * Keeps a printer installed for the life of an object and turns one job at a time into the text of
 * its output file.
 */
#include "tests/support/printer.h"

#include "tests/support/sandbox.h"
#include "tools/wine_printer/wine_printer.h"

#include <gtest/gtest.h>

namespace wyn::test {

PostScriptPrinter::PostScriptPrinter() {
    // Comes before the installation, because another test may be using the printers at this
    // moment.
    reserve_shared_services();
    printer_ = wine_printer::add(test_folder(), test_folder() + '\\' + output);
    EXPECT_TRUE(printer_ != nullptr) << GetLastError();
}

PostScriptPrinter::~PostScriptPrinter() { wine_printer::remove(printer_); }

HDC PostScriptPrinter::begin_page() {
    const HDC dc = CreateDCA(nullptr, wine_printer::name, nullptr, nullptr);
    const std::string file = test_folder() + '\\' + output;
    const DOCINFOA document{sizeof document, "test", file.c_str(), nullptr, 0};
    EXPECT_GT(StartDocA(dc, &document), 0);
    StartPage(dc);
    return dc;
}

std::string PostScriptPrinter::end_page(HDC dc) {
    EndPage(dc);
    EndDoc(dc);
    DeleteDC(dc);
    // The name is relative, so the current folder must still be the test's.
    return read_file(output);
}

bool PostScriptPrinter::has_printed(std::string_view text) const { return read_file(output).find(text) != text.npos; }

} // namespace wyn::test
