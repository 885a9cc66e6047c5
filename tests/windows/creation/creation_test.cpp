#include "tests/support/library_test.h"
#include "tests/support/test_window.h"
#include "windows/classes/process_suffix.h"
#include "windows/creation/window_creation.h"

#include <commctrl.h>

namespace wyn::test {
namespace {

HWND make_programs_window() {
    return CreateWindowA("STATIC", "", WS_POPUP | WS_VISIBLE, 50, 50, 400, 300, nullptr, nullptr, nullptr, nullptr);
}

bool offers(HWND window, UINT command) {
    return GetMenuState(GetSystemMenu(window, FALSE), command, MF_BYCOMMAND) != UINT(-1);
}

TEST(Creation, ClassNamesEndInTheProcessId) {
    EXPECT_EQ(process_id_suffix(0x1A2B), "2B1A0000");
    const std::string suffix = process_id_suffix(GetCurrentProcessId());
    EXPECT_EQ(class_of(TestWindow{"A"}.open().handle()), "WYN" + suffix);
    EXPECT_EQ(class_of(TestWindow{"B", WindowBorder::horizontal_splitter}.open().handle()), "SPL" + suffix);
}

TEST(Creation, DialogsBelongToTheMainWindowAndOwnedWindowsLieInsideIt) {
    TestWindow main = TestWindow{"MAIN"}.open();
    const std::pair<WindowBorder, HWND> owners[] = {{WindowBorder::dialog, main.handle()},
                                                    {WindowBorder::resizable, main.handle()},
                                                    {WindowBorder::unowned_dialog, nullptr},
                                                    {WindowBorder::main, nullptr}};
    for (const auto& [border, owner] : owners) {
        EXPECT_EQ(GetWindow(TestWindow{"NEXT", border}.open().handle(), GW_OWNER), owner) << char(border);
        call(Function::close_window);
    }
    EXPECT_TRUE(IsChild(main.handle(), TestWindow{"CHILD", WindowBorder::dialog}.inside(main).open().handle()));
}

TEST(Creation, AProgramsOwnWindowCanOwnOurs) {
    const HWND own = make_programs_window();
    SetForegroundWindow(own);
    TestWindow dialog = TestWindow{"DIALOG", WindowBorder::dialog};
    EXPECT_EQ(GetWindow(dialog.with(window_def::ownr_id, window_def::foreground_owner).open().handle(), GW_OWNER), own);

    TestWindow child = TestWindow{"CHILD"}.with(window_def::ownr_id, window_def::foreign_owner);
    child.with(window_def::menu_handle, reinterpret_cast<uint64_t>(own)).with(window_def::menu_rows, 1).open();
    EXPECT_TRUE(IsChild(own, child.handle()));
    EXPECT_EQ(find_owner_window(OwnerSearch::any_window), own);
}

// The last caption look that Windows was asked to give the window.
LRESULT CALLBACK caption_recorder(HWND window, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_NCACTIVATE) SetWindowLongPtrA(window, GWLP_USERDATA, w != 0 ? 1 : 2);
    return DefWindowProcA(window, message, w, l);
}

TEST(Creation, AWindowInAProgramsWindowTakesTheActiveCaptionFromItsTopChild) {
    WNDCLASSA recorder{};
    recorder.lpfnWndProc = caption_recorder;
    recorder.lpszClassName = "recorder";
    RegisterClassA(&recorder);
    const HWND own = make_programs_window();
    const HWND programs_child = CreateWindowA("recorder", "", WS_CHILD | WS_CAPTION | WS_VISIBLE, 0, 0, 200, 100, own,
                                              nullptr, nullptr, nullptr);
    SendMessageA(programs_child, WM_NCACTIVATE, TRUE, 0);

    TestWindow child = TestWindow{"CHILD", WindowBorder::dialog}.with(window_def::ownr_id, window_def::foreign_owner);
    child.with(window_def::menu_handle, reinterpret_cast<uint64_t>(own)).open();
    EXPECT_EQ(GetWindowLongPtrA(programs_child, GWLP_USERDATA), 2);
    EXPECT_EQ(GetTopWindow(own), child.handle());
}

TEST(Creation, AWindowThatWindowsRefusesIsNotOpened) {
    const HWND gone = make_programs_window();
    DestroyWindow(gone);
    TestWindow child = TestWindow{"CHILD"}.with(window_def::ownr_id, window_def::foreign_owner);
    child.with(window_def::menu_handle, reinterpret_cast<uint64_t>(gone));
    EXPECT_EQ(call(Function::open_window, child.record()), rc::not_found);
    EXPECT_EQ(call_named(Function::activate_window, "CHILD"), rc::not_found);
}

TEST(Creation, TheFirstWindowFillsTheHostAndCanBeKeptThere) {
    HWND host = make_programs_window();
    HWND none = nullptr;
    call(Function::set_host_window, &host);
    call(Function::set_host_window, &none);
    TestWindow window = TestWindow{"W"}.open();
    window.change(window_def::height, 12);
    const HWND handle = window.handle();
    EXPECT_EQ(rectangle_of(handle).top, 0);
    EXPECT_EQ(client_size_of(handle), std::pair(400, 300));
    call(Function::close_window);
    EXPECT_TRUE(IsChild(host, handle));
}

TEST(Creation, SystemMenusOfferWhatTheWindowAllows) {
    const HWND dialog = TestWindow{"DIALOG", WindowBorder::dialog}.open().handle();
    EXPECT_EQ(GetMenuItemCount(GetSystemMenu(dialog, FALSE)), 2);
    EXPECT_TRUE(offers(dialog, SC_MOVE) && offers(dialog, SC_CLOSE));

    TestWindow main = TestWindow{"MAIN"}.with(window_def::system_menu, system_menu_bit::no_maximize).open();
    EXPECT_FALSE(offers(main.handle(), SC_MAXIMIZE) || has_style(main.handle(), WS_MAXIMIZEBOX));
    main.change(window_def::hide_sw, ShowState::remove_min_max);
    EXPECT_FALSE(offers(main.handle(), SC_MINIMIZE) || has_style(main.handle(), WS_MINIMIZEBOX));
    main.change(window_def::hide_sw, ShowState::restore_min_max);
    EXPECT_TRUE(offers(main.handle(), SC_MAXIMIZE) && has_style(main.handle(), WS_MINIMIZEBOX | WS_MAXIMIZEBOX));

    main.change(window_def::system_menu, system_menu_bit::no_restore);
    main.change(window_def::hide_sw, ShowState::maximised);
    SendMessageA(main.handle(), WM_SYSCOMMAND, SC_RESTORE | HTCAPTION, 0);
    EXPECT_TRUE(IsZoomed(main.handle()));
}

// The bar that is there already is the one that the status texts and the sizing keep up to date.
TEST(Creation, AStatusBarAskedForAgainIsNotMadeTwice) {
    TestWindow window = TestWindow{"W"}.open();
    for (const bool wanted : {true, false, true}) window.change(window_def::status_bar, wanted);
    int bars = 0;
    for (HWND child = GetWindow(window.handle(), GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
        bars += class_of(child) == STATUSCLASSNAMEA ? 1 : 0;
    EXPECT_EQ(bars, 1);
}

TEST(Creation, HiddenUntilDisplayedAndDisabledOnRequest) {
    configure("HID", "1");
    TestWindow window = TestWindow{"W"}.open();
    EXPECT_FALSE(IsWindowVisible(window.handle()));
    call(Function::display_window);
    EXPECT_TRUE(IsWindowVisible(window.handle()));
    EXPECT_EQ(text_of(window.handle()), "W");
    window.change(window_def::hide_sw, ShowState::disabled);
    EXPECT_FALSE(IsWindowEnabled(window.handle()));
}

TEST(Creation, TheManifestBringsTheNewerControls) {
    HANDLE context = nullptr;
    configure("VST", "1");
    TestWindow{"W"}.open();
    ASSERT_TRUE(GetCurrentActCtx(&context) && context != nullptr);
    ACTCTX_SECTION_KEYED_DATA found{};
    found.cbSize = sizeof found;
    EXPECT_TRUE(
        FindActCtxSectionStringW(0, nullptr, ACTIVATION_CONTEXT_SECTION_DLL_REDIRECTION, L"comctl32.dll", &found));
}

TEST(Creation, TheAlignmentFontGivesTheHeightOfAComboBox) {
    configure("ALN", "-4");
    TestWindow{"W"}.open();
    EXPECT_GT(combo_alignment_height(), 12);
    EXPECT_LT(combo_alignment_height(), 40);
}

// Only "0" itself turns the alignment off; font 0 is the panel's own.
TEST(Creation, AnAlignmentFontOfNoughtMeasuresWithThePanelsFont) {
    configure("ALN", "00");
    TestWindow{"W"}.open();
    EXPECT_GT(combo_alignment_height(), 12);
}

// Windows does not itself activate a window that opens minimised.
bool opens_in_front(Name name, int owner = 0) {
    SetForegroundWindow(make_programs_window());
    TestWindow window = TestWindow{name}.with(window_def::hide_sw, ShowState::minimised);
    return window.with(window_def::ownr_id, owner).open().handle() == GetForegroundWindow();
}

TEST(Foreground, AWindowThatAsksForItGetsItOnlyWhenAlone) {
    EXPECT_FALSE(opens_in_front("PLAIN"));
    EXPECT_FALSE(opens_in_front("SECOND", window_def::unowned_in_front));
    call(Function::close_window);
    call(Function::close_window);
    EXPECT_TRUE(opens_in_front("ALONE", window_def::unowned_in_front));
}

TEST(Foreground, CanGoToTheFirstWindow) {
    configure("OWN", "2");
    EXPECT_TRUE(opens_in_front("FIRST"));
    EXPECT_FALSE(opens_in_front("SECOND"));
}

TEST(Foreground, CanGoToEveryWindowWhileNoneGetsAnOwner) {
    configure("OWN", "5");
    EXPECT_TRUE(opens_in_front("FIRST"));
    EXPECT_TRUE(opens_in_front("SECOND"));
    EXPECT_EQ(GetWindow(TestWindow{"DIALOG", WindowBorder::dialog}.open().handle(), GW_OWNER), nullptr);
}

std::string black_icon_file() {
    constexpr uint16_t picture_size = sizeof(BITMAPINFOHEADER) + 16 * 16 * 3 + 16 * 4;
    constexpr uint16_t directory[] = {0, 1, 1, 0x1010, 0, 1, 24, picture_size, 0, 22, 0};
    constexpr BITMAPINFOHEADER header{sizeof header, 16, 32, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
    std::string file(reinterpret_cast<const char*>(directory), sizeof directory);
    file.append(reinterpret_cast<const char*>(&header), sizeof header);
    file.resize(sizeof directory + picture_size);
    return file;
}

TEST(Creation, IconsAreNamedAfterThePanelFileOrThePanel) {
    create_file("orders.pan");
    write_file("orders.ico", black_icon_file());
    write_file("OWN.ico", black_icon_file());
    const auto icon_of = [](Name name) {
        Conversation conversation{name};
        conversation.panel().with(panel_def::panel_icon);
        conversation.display();
        const auto class_icon = reinterpret_cast<HICON>(GetClassLongPtrA(conversation.window_handle(), GCLP_HICON));
        EXPECT_NE(class_icon, LoadIcon(nullptr, IDI_APPLICATION));
        call(Function::get_window_def, conversation.window_record());
        conversation.window_record().set(window_def::title, "Renamed");
        call(Function::set_window_def, conversation.window_record());
        return SendMessageA(conversation.window_handle(), WM_GETICON, ICON_BIG, 0);
    };
    EXPECT_NE(icon_of("OWN"), 0);
    EXPECT_EQ(icon_of("NONE"), 0);
}

} // namespace
} // namespace wyn::test
