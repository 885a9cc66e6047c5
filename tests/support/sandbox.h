// Each test has a desktop of its own, and an empty working folder with PUBLIC and APPDATA inside it.
// Error boxes are off (WYNDBG=0) unless the test sets otherwise before its first call.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

namespace wyn::test {

class Sandbox {
public:
    Sandbox();
    ~Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

private:
    std::string folder_;
};

// The working folder, without a backslash at its end.
std::string test_folder();
// The folder of the test programs, and of all else that the build made.
std::string build_folder();

// No value removes the variable.
void set_environment(const char* name, const char* value);
// A configuration key by its three letters: configure("KBF", "1").
void configure(std::string_view key, const char* value);

// Makes the folders on the way as well.
void write_file(const std::string& path, std::string_view content);
// Empty when there is no such file.
std::string read_file(const std::string& path);
bool file_exists(const std::string& path);

// The clipboard, the registry and the printers belong to all tests. Waits until no other test uses them, and
// keeps them until this one ends.
void reserve_shared_services();

// A process on this test's desktop and in its folder. It is ended when this object goes.
class Process {
public:
    explicit Process(std::string command_line);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    // Answers the exit status.
    int wait() const;
    bool running() const;
    DWORD id() const { return process_.dwProcessId; }
    // What it has printed so far.
    std::string output() const;

private:
    PROCESS_INFORMATION process_{};
    std::string output_file_;
};

// The running test once more, in a second process that finds the given role in process_role():
//     if (process_role() == "reader") return expect_the_same_panel();
//     EXPECT_TRUE(OtherProcess{"reader"}.passes());
class OtherProcess : public Process {
public:
    explicit OtherProcess(std::string_view role);
    // Waits for its end, and prints its output if it failed.
    bool passes() const;
};

// Empty in the test's first process.
std::string process_role();

} // namespace wyn::test
