#include "tools/wine_printer/wine_printer.h"

#include <winspool.h>

#include <fstream>

namespace wyn::wine_printer {
namespace {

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

std::string text(const char* literal) { return literal; }

bool add_driver(const std::string& folder) {
    std::string data_file = folder + "\\printer.ppd";
    std::ofstream{data_file, std::ios::binary} << description;
    std::string driver_name = text(name);
    std::string driver_file = "wineps.drv";
    std::string data_type = "RAW";
    DRIVER_INFO_3A driver{};
    driver.cVersion = 3;
    driver.pName = driver_name.data();
    driver.pDriverPath = driver.pConfigFile = driver_file.data();
    driver.pDataFile = data_file.data();
    driver.pDefaultDataType = data_type.data();
    return AddPrinterDriverExA(nullptr, 3, reinterpret_cast<BYTE*>(&driver),
                               APD_COPY_ALL_FILES | APD_COPY_FROM_DIRECTORY) != FALSE;
}

} // namespace

HANDLE add(const std::string& folder, const std::string& output_file) {
    std::string printer_name = text(name);
    if (HANDLE old = nullptr; OpenPrinterA(printer_name.data(), &old, nullptr)) remove(old);
    if (!add_driver(folder)) return nullptr;
    std::string port = output_file;
    std::string processor = "WinPrint";
    std::string data_type = "RAW";
    PRINTER_INFO_2A printer{};
    printer.pPrinterName = printer.pDriverName = printer_name.data();
    printer.pPortName = port.data();
    printer.pPrintProcessor = processor.data();
    printer.pDatatype = data_type.data();
    const HANDLE added = AddPrinterA(nullptr, 2, reinterpret_cast<BYTE*>(&printer));
    if (added != nullptr && !SetDefaultPrinterA(name)) {
        remove(added);
        return nullptr;
    }
    return added;
}

void remove(HANDLE printer) {
    DeletePrinter(printer);
    ClosePrinter(printer);
}

} // namespace wyn::wine_printer
