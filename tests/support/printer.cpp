#include "tests/support/printer.h"

#include "tests/support/sandbox.h"

#include <gtest/gtest.h>
#include <winspool.h>

namespace wyn::test {
namespace {

char printer_name[] = "Test PostScript";

constexpr std::string_view description = R"ppd(*PPD-Adobe: "4.3"
*ModelName: "Test PostScript"
*NickName: "Test PostScript"
*LanguageLevel: "2"
*ColorDevice: True
*DefaultResolution: 300dpi
*OpenUI *PageSize: PickOne
*DefaultPageSize: A4
*PageSize A4/A4: "<</PageSize[595 842]>>setpagedevice"
*CloseUI: *PageSize
*DefaultImageableArea: A4
*ImageableArea A4/A4: "18 18 577 824"
*DefaultPaperDimension: A4
*PaperDimension A4/A4: "595 842"
*DefaultFont: Courier
*Font Courier: Standard "(002.004S)" Standard ROM
*Font Helvetica: Standard "(001.006S)" Standard ROM
)ppd";

void add_driver() {
    std::string data_file = test_folder() + "\\test.ppd";
    write_file(data_file, description);
    char driver_file[] = "wineps.drv";
    char data_type[] = "RAW";
    DRIVER_INFO_3A driver{};
    driver.cVersion = 3;
    driver.pName = printer_name;
    driver.pDriverPath = driver.pConfigFile = driver_file;
    driver.pDataFile = data_file.data();
    driver.pDefaultDataType = data_type;
    EXPECT_TRUE(
        AddPrinterDriverExA(nullptr, 3, reinterpret_cast<BYTE*>(&driver), APD_COPY_ALL_FILES | APD_COPY_FROM_DIRECTORY))
        << GetLastError();
}

} // namespace

PostScriptPrinter::PostScriptPrinter() {
    reserve_shared_services();
    // A test that was killed has left its printer behind.
    if (HANDLE old = nullptr; OpenPrinterA(printer_name, &old, nullptr)) {
        DeletePrinter(old);
        ClosePrinter(old);
    }
    add_driver();
    std::string port = test_folder() + '\\' + output;
    char processor[] = "WinPrint";
    char data_type[] = "RAW";
    PRINTER_INFO_2A printer{};
    printer.pPrinterName = printer.pDriverName = printer_name;
    printer.pPortName = port.data();
    printer.pPrintProcessor = processor;
    printer.pDatatype = data_type;
    printer_ = AddPrinterA(nullptr, 2, reinterpret_cast<BYTE*>(&printer));
    EXPECT_TRUE(printer_ != nullptr && SetDefaultPrinterA(printer_name)) << GetLastError();
}

PostScriptPrinter::~PostScriptPrinter() {
    DeletePrinter(printer_);
    ClosePrinter(printer_);
}

HDC PostScriptPrinter::begin_page() {
    const HDC dc = CreateDCA(nullptr, printer_name, nullptr, nullptr);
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
    return read_file(output);
}

bool PostScriptPrinter::has_printed(std::string_view text) const { return read_file(output).find(text) != text.npos; }

} // namespace wyn::test
