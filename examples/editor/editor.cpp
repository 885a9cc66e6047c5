// wyned.exe: the panel editor as a program of its own.
#include "tools/panel_builder/calls.h"

#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    using namespace wyn;
    client::call(Function::set_configuration, client::buffer_record("WYNVST=1")); // visual styles
    // RET-CODE and a LEN-LEN of 0: with no call block, the editor runs until the user leaves it.
    int16_t record[2]{};
    return client::call(Function::edit_panels, record);
}
