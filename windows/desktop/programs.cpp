#include "windows/desktop/programs.h"

#include "core/text/text.h"
#include "core/window_table/window_hooks.h"
#include "windows/owners.h"
#include "wyn/bytes.h"

#include <shellapi.h>

namespace wyn {
namespace {

struct CloseKernelHandle {
    void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using OwnedHandle = Owned<HANDLE, CloseKernelHandle>;

struct FileRequest {
    std::string name;
    bool wait = false;
};

FileRequest parse_request(std::string_view text) {
    bool wait = false;
    for (;;) {
        text = slice(text, text.find_first_not_of(' '));
        if (!text.starts_with('-')) return {std::string{trimmed(text)}, wait};
        wait = wait || text.starts_with("-w");
        text = slice(text, 2);
    }
}

// The panels stay painted meanwhile.
void wait_for_process(HANDLE process) {
    constexpr DWORD message_arrived = WAIT_OBJECT_0 + 1;
    do pump_pending_messages();
    while (MsgWaitForMultipleObjects(1, &process, FALSE, INFINITE, QS_ALLINPUT) == message_arrived);
}

} // namespace

bool run_program(std::string_view command_line) {
    constexpr UINT first_success = 32;
    return WinExec(std::string{command_line}.c_str(), SW_SHOWNORMAL) >= first_success;
}

bool start_process(std::string_view command_line) {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    std::string writable{command_line};
    if (!CreateProcessA(nullptr, writable.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &started))
        return false;
    const OwnedHandle process{started.hProcess};
    const OwnedHandle thread{started.hThread};
    return true;
}

void execute_file(std::string_view request) {
    const FileRequest file = parse_request(request);
    SHELLEXECUTEINFOA shell{};
    shell.cbSize = sizeof shell;
    shell.fMask = SEE_MASK_NOCLOSEPROCESS;
    shell.hwnd = GetDesktopWindow();
    shell.lpVerb = "open";
    shell.lpFile = file.name.c_str();
    shell.nShow = SW_SHOWNORMAL;
    ShellExecuteExA(&shell);
    const OwnedHandle process{shell.hProcess};
    if (file.wait && process) wait_for_process(process.get());
}

} // namespace wyn
