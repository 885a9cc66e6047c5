// The optional libraries that WYN loads by name, played by the test: it installs a real DLL under the library's
// name and says what each entry does.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>

namespace wyn::test {

struct HostedCall {
    HWND window;
    int operation, x, y, width, height;
    char* name;
    char* data;
    void* out;
};

struct OutsideEntries {
    std::function<INT_PTR(const HostedCall&)> hosted_control;
    std::function<int(int operation, int report, uint8_t* record)> image;
    std::function<void(int kind, HFILE, HDC, const int32_t* block)> do_bitmap;
    std::function<void(const RECT&, HDC, int state)> do_radio_button;
    std::function<void(const RECT&, HDC, int state)> do_check_box;
    std::function<int(HDC*)> get_hdc;
    std::function<void(const char*)> log = [](const char*) {};
};

// Tells the DLL where the entries are.
inline constexpr const char* outside_entries_variable = "OUTSIDE_ENTRIES";

// Puts the DLL into the test's folder. All names share one set of entries.
OutsideEntries& install_outside_library(const std::string& file_name);

} // namespace wyn::test
