/*
 * Gives a test its own desktop, folder and environment, and starts further processes that share
 * them. The first process builds all this in the Sandbox constructor; a process with a role skips
 * that and takes over what its parent passes on. The role travels in an environment variable that
 * is set just before the child starts and removed just after. The test's folder is simply the
 * current folder, so a test that changes it also moves the files these helpers find.
 */
#include "tests/support/sandbox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace wyn::test {
namespace {

constexpr char role_variable[] = "TEST_PROCESS_ROLE";

std::string desktop_name() {
    char name[64]{};
    GetUserObjectInformationA(GetThreadDesktop(GetCurrentThreadId()), UOI_NAME, name, sizeof name, nullptr);
    return name;
}

std::string program_path() {
    char path[MAX_PATH]{};
    GetModuleFileNameA(nullptr, path, sizeof path);
    return path;
}

// Needs a running test, whose name becomes the filter: for Panel.Opens the line ends in
// --gtest_filter=Panel.Opens. The variable has to be set before the process is created, since a
// child gets a copy of the environment as it is then.
std::string command_for_role(std::string_view role) {
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    set_environment(role_variable, std::string{role}.c_str());
    return '"' + program_path() + "\" --gtest_brief=1 --gtest_filter=" + test.test_suite_name() + "." + test.name();
}

} // namespace

Sandbox::Sandbox() {
    if (!process_role().empty()) return; // shares the first process's

    const std::string name = "wyn" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(GetTickCount());
    // Windows refuses to change the desktop of a thread that already has windows or hooks, so this
    // must precede the first window.
    SetThreadDesktop(CreateDesktopA(name.c_str(), nullptr, nullptr, 0, GENERIC_ALL, nullptr));

    folder_ = (std::filesystem::temp_directory_path() / name).string();
    for (const char* variable : {"PUBLIC", "APPDATA"}) {
        const std::string path = folder_ + "\\" + variable;
        std::filesystem::create_directories(path);
        set_environment(variable, path.c_str());
    }
    SetCurrentDirectoryA(folder_.c_str());
    configure("DBG", "0");
}

Sandbox::~Sandbox() {
    // Empty in a process with a role, which must not delete the folder its parent still uses.
    if (folder_.empty()) return;
    // Windows does not remove a folder that is some process's current one, so step out first.
    SetCurrentDirectoryA("\\");
    std::error_code still_open;
    std::filesystem::remove_all(folder_, still_open);
}

std::string test_folder() { return std::filesystem::current_path().string(); }

std::string build_folder() { return std::filesystem::path{program_path()}.parent_path().string(); }

void set_environment(const char* name, const char* value) { SetEnvironmentVariableA(name, value); }

void configure(std::string_view key, const char* value) { set_environment(("WYN" + std::string{key}).c_str(), value); }

void write_file(const std::string& path, std::string_view content) {
    // A bare file name has an empty parent path; made absolute, it has the current folder as its
    // parent.
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    std::ofstream{path, std::ios::binary} << content;
}

std::string read_file(const std::string& path) {
    std::ifstream file{path, std::ios::binary};
    return {std::istreambuf_iterator<char>{file}, {}};
}

bool file_exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// The mutex is never released here: Windows hands it on when the owning thread ends, even after a
// crash. Calling this again on the same thread returns at once.
void reserve_shared_services() { WaitForSingleObject(CreateMutexA(nullptr, FALSE, "wyn-tests"), INFINITE); }

Process::Process(std::string command_line) {
    static int count = 0;
    output_file_ = test_folder() + "\\PUBLIC\\process" + std::to_string(++count) + ".out";
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    // Sharing lets output() read the file while the process is still writing to it.
    HANDLE output = CreateFileA(output_file_.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited,
                                CREATE_ALWAYS, 0, nullptr);
    std::string desktop = desktop_name();
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.lpDesktop = desktop.data();
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = startup.hStdError = output;
    EXPECT_TRUE(
        CreateProcessA(nullptr, command_line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process_))
        << "cannot start " << command_line;
    // The child holds an inherited handle of its own, so its output goes on.
    CloseHandle(output);
}

Process::~Process() {
    TerminateProcess(process_.hProcess, 1);
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
}

int Process::wait() const {
    WaitForSingleObject(process_.hProcess, INFINITE);
    DWORD status = 1;
    GetExitCodeProcess(process_.hProcess, &status);
    return static_cast<int>(status);
}

bool Process::running() const { return WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT; }

std::string Process::output() const { return read_file(output_file_); }

OtherProcess::OtherProcess(std::string_view role) : Process{command_for_role(role)} {
    // The base class has started the child by now. Without this, process_role() would answer the
    // child's role in this process too.
    set_environment(role_variable, nullptr);
}

bool OtherProcess::passes() const {
    if (wait() == 0) return true;
    std::printf("The other process said:\n%s\n", output().c_str());
    return false;
}

std::string process_role() {
    char role[64]{};
    GetEnvironmentVariableA(role_variable, role, sizeof role);
    return role;
}

} // namespace wyn::test
