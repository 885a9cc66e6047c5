#include "controls/borders/selection_rect.h"
#include "core/files/library.h"
#include "tests/support/library_test.h"
#include "windows/desktop/clipboard.h"
#include "windows/desktop/help.h"
#include "windows/desktop/notify_icon.h"
#include "windows/desktop/text_measures.h"
#include "wyn/records/clipboard_data.h"
#include "wyn/records/converse_data.h"

namespace wyn::test {
namespace {

class Desktop : public LibraryTest {
protected:
    static std::string recorder_as(const std::string& name, const std::string& library = "desktop_recorder.dll") {
        write_file(name, read_file(build_folder() + '\\' + library));
        return test_folder() + '\\' + name;
    }
    // Wine has a help viewer of its own and reads which to prefer when a process starts, so a test of our
    // stand-in runs again in a process told to take it.
    static bool passes_with_our_viewer() {
        const char* overrides = "Software\\Wine\\AppDefaults\\test_windows_desktop.exe\\DllOverrides";
        RegSetKeyValueA(HKEY_CURRENT_USER, overrides, "hhctrl.ocx", REG_SZ, "native", sizeof "native");
        return OtherProcess{"program"}.passes();
    }
    static std::string take_calls() {
        const std::string calls = read_file("calls.log");
        DeleteFileA("calls.log");
        return calls;
    }
};

TEST_F(Desktop, ClipboardTextIsCutToTheRecordAndNotPadded) {
    reserve_shared_services();
    RecordBuffer text{clipboard_data::layout};
    text.set(record_head::var_len, 0);
    text.set(clipboard_data::var_len_l, 40000);
    text.make_room();
    fill_bytes(text.part(Part::variable), 'x');
    put_clipboard_text("before");
    EXPECT_EQ(call(Function::set_clipboard, text), rc::not_found) << "no window to own the text";
    EXPECT_EQ(clipboard_text(), "before");

    display();
    ASSERT_EQ(call(Function::set_clipboard, text), rc::ok);
    EXPECT_EQ(clipboard_text(), std::string(40000, 'x'));

    const RecordBuffer small{clipboard_data::layout};
    EXPECT_EQ(call(Function::get_clipboard, small), rc::ok);
    EXPECT_EQ(small[clipboard_data::text_len], 80);
    put_clipboard_text("abc");
    EXPECT_EQ(call(Function::get_clipboard, text), rc::ok);
    EXPECT_EQ(text[clipboard_data::var_len_l], 3);
    EXPECT_NE(as_text(text.all_bytes()).find("abcxxx"), std::string::npos);

    OpenClipboard(nullptr);
    EmptyClipboard();
    CloseClipboard();
    EXPECT_EQ(call(Function::get_clipboard, small), rc::not_found);
}

TEST_F(Desktop, ProgramsAreStartedAndWaitedForOnRequest) {
    EXPECT_EQ(call(Function::execute_program, buffer_record("no-such-program")), rc::not_found);
    EXPECT_EQ(call(Function::execute_program, buffer_record("cmd /c echo x> started   ")), rc::ok);
    EXPECT_TRUE(eventually([] { return file_exists("started"); }));

    write_file("job.bat", "echo x> finished\r\n");
    EXPECT_EQ(call(Function::execute_file, buffer_record(" -x -w " + test_folder() + "\\job.bat  ")), rc::ok);
    EXPECT_TRUE(file_exists("finished"));

    // The shell tells the user itself, and there is nothing to wait for.
    user().answers_box("not found");
    EXPECT_EQ(call(Function::execute_file, buffer_record("-w " + test_folder() + "\\missing.txt")), rc::ok);
}

TEST_F(Desktop, HelpComesFromTheFileBesideThePanelFile) {
    if (process_role().empty()) {
        ASSERT_TRUE(passes_with_our_viewer());
        return;
    }
    const Library viewer{recorder_as("hhctrl.ocx")};
    create_file("orders.pan");
    write_file("orders.chm", "x");
    write_file("other.chm", "x");
    panel().with(panel_def::description, "Order entry  ");
    open();
    const struct {
        HelpType type;
        std::string_view text, calls;
    } cases[] = {
        {HelpType::contents, "", "orders.chm 1 -;"},
        {HelpType::panel_description, "", "orders.chm 0 -;orders.chm 13 Order entry;"},
        {HelpType::command, "HELP_CONTENTS", "orders.chm 1 -;"},
        {HelpType::topic, "/other/page.htm  ", "other.chm 0 page.htm;"},
        {HelpType::topic, "/other", "other.chm 0 ;"},
        {HelpType::contents, "", "other.chm 1 -;"},
        {HelpType::command, "@macro", ""},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(show_help(c.type, c.text));
        EXPECT_EQ(take_calls(), c.calls) << c.text;
    }
    EXPECT_FALSE(show_help(HelpType::topic, "/missing/page.htm"));
    help_enable_switch(false);
    EXPECT_FALSE(show_help(HelpType::contents));
    help_enable_switch(true);
    EXPECT_TRUE(show_help(HelpType::contents));
}

TEST_F(Desktop, AViewerWithoutItsEntryShowsNoHelp) {
    if (process_role().empty()) {
        ASSERT_TRUE(passes_with_our_viewer());
        return;
    }
    const Library viewer{recorder_as("hhctrl.ocx", "forwarding_library.dll")};
    create_file("orders.pan");
    write_file("orders.chm", "x");
    open();
    EXPECT_FALSE(show_help(HelpType::contents));
}

// What Wine's WinHelp sends to the viewer's window.
struct ViewerRequest {
    WORD size, command;
    LONG data, reserved;
    WORD file_offset, text_offset;
};

std::pair<int, std::string> viewer_request;

LRESULT CALLBACK viewer_procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    if (message != WM_COPYDATA) return DefWindowProcA(window, message, w, l);
    const void* block = reinterpret_cast<COPYDATASTRUCT*>(l)->lpData;
    const auto& request = *static_cast<const ViewerRequest*>(block);
    const auto* texts = static_cast<const char*>(block);
    EXPECT_TRUE(std::string_view{texts + request.file_offset}.ends_with("orders.hlp"));
    viewer_request = {request.command, request.text_offset != 0 ? texts + request.text_offset : ""};
    return TRUE;
}

TEST_F(Desktop, AnOlderHelpFileGoesToWinHelp) {
    WNDCLASSA viewer{};
    viewer.lpfnWndProc = viewer_procedure;
    viewer.lpszClassName = "MS_WINHELP";
    RegisterClassA(&viewer);
    ASSERT_TRUE(CreateWindowA(viewer.lpszClassName, "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr));
    write_file("other.chm", "x");
    EXPECT_FALSE(show_help(HelpType::topic, "/nothing/x"));
    EXPECT_FALSE(show_help(HelpType::topic, "/other/x")) << "a program whose first help was not HTML Help uses WinHelp";
    create_file("orders.pan");
    write_file("orders.hlp", "x");
    open();
    const auto request_for = [](HelpType type, std::string_view text) {
        EXPECT_TRUE(show_help(type, text));
        return viewer_request;
    };
    using Request = decltype(viewer_request);
    EXPECT_EQ(request_for(HelpType::panel_description, ""), Request(HELP_CONTENTS, ""));
    EXPECT_EQ(request_for(HelpType::topic, "Prices  "), Request(HELP_KEY, "Prices"));
    EXPECT_EQ(request_for(HelpType::command, "@About()"), Request(HELP_COMMAND, "About()"));
}

TEST_F(Desktop, WithoutAHelpFileHelpStaysOffButStartsPrograms) {
    create_file("orders.pan");
    EXPECT_FALSE(show_help(HelpType::contents));
    write_file("orders.chm", "x");
    EXPECT_FALSE(show_help(HelpType::contents));

    EXPECT_FALSE(show_help(HelpType::command, "!no-such-program"));
    EXPECT_TRUE(show_help(HelpType::command, "!cmd /c echo x> started"));
    EXPECT_TRUE(eventually([] { return file_exists("started"); }));
}

TEST_F(Desktop, KeysAreRecorded) {
    recorder_as("kx4pbk.dll");
    set_environment("KX4PBK", "+");
    panel().entry("A").length(3);
    user().presses(enter);
    converse();
    EXPECT_EQ(take_calls(), "2 13 MAIN    ;");
}

TEST_F(Desktop, KeysArePlayedBackFromALibraryOnTheSearchPath) {
    recorder_as("tools\\kx4pbk.dll");
    configure("DIR", "tools");
    set_environment("KX4PBK", "-");
    panel().entry("A").length(3);
    EXPECT_EQ(converse(), key::escape);
    EXPECT_EQ(take_calls(), "3 0 MAIN    ;");
}

TEST_F(Desktop, AClickOnTheNotifyIconIsAKey) {
    panel().entry("A").length(3);
    display();
    EXPECT_EQ(call(Function::set_notify_icon, buffer_record(std::string(200, 't'))), rc::ok);
    user().does([&] {
        PostMessageA(window_handle(), notify_icon_message, 1, WM_LBUTTONDOWN);
        PostMessageA(window_handle(), notify_icon_message, 1, WM_RBUTTONUP);
    });
    EXPECT_EQ(converse(), key::notify_icon);
    EXPECT_EQ(data()[converse_data::menu_id], key::click_right);
    call(Function::set_notify_icon, buffer_record({"\0", 1}));
}

TEST_F(Desktop, LoggingOffIsRefusedWithABox) {
    configure("END", "9");
    display();
    user().answers_box("");
    EXPECT_FALSE(SendMessageA(window_handle(), WM_QUERYENDSESSION, 0, 0));
}

TEST_F(Desktop, TheRefusalToLogOffSaysWhatTheMessageFileSays) {
    write_file("texts.txt", "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\nClose the program first\r\nStill working\r\n");
    configure("MSG", "texts.txt");
    display();
    user().answers_box("Close the program first", IDOK, "Still working");
    EXPECT_FALSE(SendMessageA(window_handle(), WM_QUERYENDSESSION, 0, 0));
}

TEST_F(Desktop, LoggingOffCanBeAllowed) {
    configure("END", "6");
    display();
    EXPECT_TRUE(SendMessageA(window_handle(), WM_QUERYENDSESSION, 0, 0));
}

TEST_F(Desktop, ARectangleInvertedTwiceIsAsItWas) {
    display();
    dispatch_waiting_messages();
    const COLORREF ground = pixel_at(window_handle(), 16, 16);
    const StaticBuilder area = StaticBuilder{""}.at(1, 2).size(3, 1);
    call(Function::invert_rectangle, area.record());
    EXPECT_EQ(pixel_at(window_handle(), 16, 16), ground ^ 0xFFFFFF);
    EXPECT_EQ(pixel_at(window_handle(), 39, 31), ground ^ 0xFFFFFF);
    EXPECT_EQ(pixel_at(window_handle(), 40, 31), ground);
    call(Function::invert_rectangle, area.record());
    EXPECT_EQ(pixel_at(window_handle(), 16, 16), ground);
}

TEST_F(Desktop, TheSelectionRectangleShowsOnlyWhileItsWindowHasTheFocus) {
    display();
    dispatch_waiting_messages();
    const COLORREF ground = pixel_at(window_handle(), 20, 30);
    selection_rect = {.shown = true, .window = window_handle(), .rectangle = {20, 20, 60, 40}};
    invert_selection_rect();
    for (const UINT message : {WM_KILLFOCUS, WM_KILLFOCUS, WM_SETFOCUS, WM_SETFOCUS}) {
        SendMessageA(window_handle(), message, 0, 0);
        EXPECT_EQ(pixel_at(window_handle(), 20, 30), message == WM_SETFOCUS ? ground ^ 0xFFFFFF : ground);
    }
}

TEST_F(Desktop, TextIsMeasuredInTenthsOfACell) {
    open();
    constexpr int system_fixed_font = -7; // 8 pixels wide
    EXPECT_EQ(text_width_tenths_in_font("four", system_fixed_font), 41);
    const int one_line = text_height_tenths("four five", system_fixed_font, 100);
    EXPECT_NEAR(text_height_tenths("four five", system_fixed_font, 50), 2 * one_line - 1, 1);
}

} // namespace
} // namespace wyn::test
