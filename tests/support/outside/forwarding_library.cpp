// A DLL with the entries of all the outside libraries. Each hands its arguments to the test.
#include "tests/support/outside_library.h"

#include <cstdlib>

namespace {

// The test leaves the address of its table in an environment variable as decimal text. That works
// because the DLL is loaded into the test's own process, where the address is valid. It is read
// afresh on each call, so a changed table takes effect at once.
const wyn::test::OutsideEntries& entries() {
    char address[32]{};
    GetEnvironmentVariableA(wyn::test::outside_entries_variable, address, sizeof address);
    return *reinterpret_cast<const wyn::test::OutsideEntries*>(std::strtoull(address, nullptr, 10));
}

} // namespace

extern "C" {
INT_PTR hosted_control(HWND window, int operation, int x, int y, int width, int height, char* name, char* data,
                       void* out) {
    // The arguments are packed by position, so their order must match the members of the test's
    // struct.
    return entries().hosted_control({window, operation, x, y, width, height, name, data, out});
}
int image(int operation, int report, uint8_t* record) { return entries().image(operation, report, record); }
void do_bitmap(int kind, HFILE file, HDC dc, const int32_t* block) { entries().do_bitmap(kind, file, dc, block); }
// The unnamed parameters keep the signature that the caller expects and are not passed on.
void do_radio_button(const RECT* box, HDC dc, void*, int state, int) { entries().do_radio_button(*box, dc, state); }
void do_check_box(const RECT* box, HDC dc, int state) { entries().do_check_box(*box, dc, state); }
int get_hdc(HDC* dc) { return entries().get_hdc(dc); }
void write_log(const char* text, int) { entries().log(text); }
}
