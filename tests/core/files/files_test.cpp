#include "core/files/environment.h"
#include "core/files/registry.h"
#include "core/files/search_path.h"
#include "tests/support/library_test.h"

namespace wyn::test {
namespace {

using Files = LibraryTest;

std::string vendor_path(const char* variable, const std::string& name) {
    return *read_environment(variable) + "\\Vantor\\" + name;
}

TEST_F(Files, ListEntriesAreExpandedAndUselessOnesSkipped) {
    set_environment("HOMEDIR", "h:\\me");
    const std::string list = "a;;b\\;%HOMEDIR%\\pan;%UNSET%;" + std::string(520, 'x') + ";%HOMEDIR;c;";
    EXPECT_EQ(search_path_names(list, "f"),
              (std::vector<std::string>{"a\\f", "b\\f", "h:\\me\\pan\\f", "h:\\me\\f", "c\\f"}));
}

TEST_F(Files, OpeningTakesTheFirstPlaceThatHasTheFile) {
    configure("DIR", "first;second");
    set_environment("PATH", (test_folder() + "\\on_path").c_str());
    for (const std::string& place : {vendor_path("APPDATA", "f.txt"),
                                     vendor_path("PUBLIC", "f.txt"),
                                     {"on_path\\f.txt"},
                                     {"f.txt"},
                                     {"second\\f.txt"},
                                     {"first\\f.txt"}}) {
        write_file(place, place);
        EXPECT_EQ(open_file_on_path("f.txt").read_rest(), place);
    }
    EXPECT_EQ(open_file_on_path(".\\f.txt").read_rest(), "f.txt");
    configure("DIR", "NULL");
    EXPECT_EQ(open_file_on_path("f.txt").read_rest(), "f.txt");
}

TEST_F(Files, AListIsAllThatFindingLooksAt) {
    write_file(vendor_path("PUBLIC", "f.txt"), "x");
    EXPECT_EQ(find_file_on_path("f.txt"), vendor_path("PUBLIC", "f.txt"));
    configure("DIR", "first");
    EXPECT_FALSE(find_file_on_path("f.txt"));
    EXPECT_EQ(open_file_on_path_of("f.txt"), -1);
    write_file("first\\f.txt", "x");
    EXPECT_EQ(_lclose(open_file_on_path_of("f.txt")), 0);
}

TEST_F(Files, AListOfBlanksHasNoPlaceToFindAFileIn) {
    write_file("WYN.CFG", "WYNDIR= \r\n");
    write_file(vendor_path("PUBLIC", "f.txt"), "public");
    EXPECT_FALSE(find_file_on_path("f.txt"));
    EXPECT_EQ(open_file_on_path_of("f.txt"), -1);
    EXPECT_EQ(open_file_on_path("f.txt").read_rest(), "public");
}

TEST_F(Files, AFullSlotTableEmptiesNoFile) {
    write_file("f.txt", "precious");
    write_file("other.txt", "x");
    std::vector<File> open_files;
    while (File file = File::open("other.txt")) open_files.push_back(std::move(file));
    EXPECT_EQ(open_files.size(), 20U);
    EXPECT_FALSE(create_file_on_path("f.txt"));
    open_files.pop_back();
    EXPECT_EQ(File::open("f.txt").read_rest(), "precious");
}

TEST_F(Files, TheProgramsRoutineMaySupplyAMissingFile) {
    FileNotFoundRoutine routine = [](const char* name, int32_t code) -> int32_t {
        if (code == 0) write_file(name, "supplied");
        return code == 112;
    };
    EXPECT_FALSE(open_file_searched("f.txt"));
    call(Function::set_file_callback, &routine);
    EXPECT_EQ(open_file_searched("f.txt").read_rest(), "supplied");
    EXPECT_TRUE(ask_for_missing_panel("ORDER"));
}

TEST_F(Files, ALockConflictAsksTheUserAndTriesAgain) {
    write_file("f.txt", "x");
    static const File holder = File::open("f.txt", {.shared = true});
    const File waiter = File::open("f.txt", {.shared = true});
    holder.lock();
    // The timer is served by the box's message loop, and so only once the box is up.
    SetTimer(nullptr, 0, 0, [](HWND, UINT, UINT_PTR timer, DWORD) {
        holder.unlock();
        KillTimer(nullptr, timer);
    });
    user().answers_box("Cannot lock file (error=00033) - cancel program?", IDNO, "File error");
    const FileLock lock{waiter};
    EXPECT_FALSE(LockFile(holder.handle(), 9'999'998, 0, 1, 0));
}

TEST_F(Files, RegistryTextsComeBackAsNamedValuesOfTheirKey) {
    const std::string key = "Software\\Vantor\\Test" + std::to_string(GetCurrentProcessId());
    EXPECT_FALSE(read_registry_string(key, "Width", 20));
    write_registry_string(key, "Width", "00640");
    write_registry_string(key, "GenTemplate", std::string(20, 't'));
    EXPECT_EQ(read_registry_string(key, "Width", 20), "00640");
    EXPECT_FALSE(read_registry_string(key, "GenTemplate", 20)) << "too long for the room given";
    char text[8]{};
    DWORD size = sizeof text;
    EXPECT_EQ(RegGetValueA(HKEY_CURRENT_USER, key.c_str(), "Width", RRF_RT_REG_SZ, nullptr, text, &size),
              ERROR_SUCCESS);
    EXPECT_STREQ(text, "00640");
    RegDeleteKeyA(HKEY_CURRENT_USER, key.c_str());
}

} // namespace
} // namespace wyn::test
