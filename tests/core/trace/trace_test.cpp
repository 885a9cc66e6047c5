#include "core/files/search_path.h"
#include "core/trace/trace.h"
#include "tests/support/library_test.h"

#include <filesystem>

namespace wyn::test {
namespace {

using Trace = LibraryTest;
using ErrorReport = LibraryTest;

bool holds(const std::string& text, std::string_view part) { return text.find(part) != text.npos; }

TEST_F(Trace, EachSessionWritesItsCallsToTheNextFreeFile) {
    write_file("WYNDBG.000", "older");
    call(Function::set_configuration, buffer_record("WYNDBG=2"));
    open_file("missing.pan");
    call(Function::trace_text, buffer_record("my note\n"));
    call(Function{-1});
    call(Function::end_session);
    EXPECT_EQ(read_file("WYNDBG.001"), "func=001\r\nreturn=01\r\nfunc=135\r\nmy note\r\nreturn=00\r\n"
                                       "func=535\r\nreturn=01\r\nfunc=016\r\n");

    configure("DBG", "2");
    call(Function::end_session);
    EXPECT_EQ(read_file("WYNDBG.002"), "func=016\r\n");
}

TEST_F(Trace, WhenEveryNameIsTakenTheLastFileIsOverwrittenWithACaution) {
    for (int number = 0; number <= 999; ++number) {
        const std::string digits = std::to_string(1000 + number).substr(1);
        write_file("WYNDBG." + digits, "older");
    }
    configure("DBG", "2");
    call(Function::end_session);
    EXPECT_EQ(read_file("WYNDBG.999"), "Caution: this file overwrote previous KX4DBG.999\r\nfunc=016\r\n");
    EXPECT_EQ(read_file("WYNDBG.998"), "older");
}

TEST_F(Trace, AConverseShowsItsKeysOrElseItsPanel) {
    configure("DBG", "2");
    panel().entry("NAME").length(5);
    display();
    user().presses(enter);
    converse();
    trace_key(key::switch_window, "MAIN", Name{"OTHER"});
    call(Function::end_session);

    const std::string trace = read_file("WYNDBG.000");
    EXPECT_TRUE(holds(trace, "func=019\r\nkey=0013 panel=MAIN    \r\nreturn=00\r\n")) << trace;
    EXPECT_TRUE(holds(trace, "key=-003 panel=MAIN    \r\nswitch=OTHER   \r\n")) << trace;
    EXPECT_TRUE(holds(trace, "\r\npanel=MAIN    \r\nreturn=00\r\n")) << trace;
}

TEST_F(Trace, Level4NamesTheFilesTried) {
    write_file("WYN.CFG", "WYNDBG=4\nWYNDIR=.;panels");
    open_file("missing.pan");
    call(Function::end_session);
    EXPECT_TRUE(
        read_file("WYNDBG.000").starts_with("WYN.CFG\r\nfunc=001\r\n.\\missing.pan\r\npanels\\missing.pan\r\n"));
}

TEST_F(Trace, AMemoryDumpHoldsThePanelsAndWindows) {
    open_hidden_window("dumped");
    panel().define();
    call(Function::get_version, buffer_record("DUMPMEM"));
    const std::string dump = read_file("wyn.dbg");
    EXPECT_TRUE(dump.starts_with("mblk"));
    EXPECT_LT(dump.find("memp"), dump.find("winp"));
    EXPECT_TRUE(holds(dump.substr(dump.find("winp")), "dumped  MAIN    "));
}

TEST_F(Trace, WhereTheWorkingFolderTakesNoDumpTheDumpsStartAfreshInTheTemporaryFolder) {
    const std::string elsewhere = "c:\\temp\\wyn.dbg";
    std::filesystem::create_directory("wyn.dbg"); // no file can be made under that name
    write_file(elsewhere, "an earlier process's dumps");
    open_hidden_window("dumped");
    for (int dump = 0; dump < 2; ++dump) call(Function::get_version, buffer_record("DUMPMEM"));
    const std::string dumps = read_file(elsewhere);
    std::filesystem::remove(elsewhere);
    EXPECT_FALSE(holds(dumps, "earlier"));
    ASSERT_TRUE(holds(dumps, "winp"));
    EXPECT_NE(dumps.find("winp"), dumps.rfind("winp"));
}

TEST_F(ErrorReport, ByDefaultOnlyOpeningFailuresAskUntilTheProgramTakesOver) {
    configure("DBG", nullptr);
    EXPECT_EQ(call(Function{87}), rc::not_found);
    user().answers_box("open-file failed - abort?", IDNO, "WYN error");
    EXPECT_EQ(open_file("missing.pan"), rc::not_found);

    FileNotFoundRoutine none = nullptr;
    call(Function::set_file_callback, &none);
    EXPECT_EQ(open_file("missing.pan"), rc::not_found);
}

TEST_F(ErrorReport, ThePrefixJorReportsEveryFailureButNoMereAnswer) {
    char prefix[] = "..JOR";
    call(Function::set_prefix, prefix);
    EXPECT_EQ(call(Function::check_old_version), rc::not_found);
    user().answers_box("Function=087 Return=001 Would you like to abort the program?", IDNO, "JOR error");
    call(Function{87});
}

} // namespace
} // namespace wyn::test
