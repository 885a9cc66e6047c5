/*
 * Checks how a message text becomes the parts of a status bar: their widths, borders, texts and
 * keyboard indicators, and the message line painted in the panel when there is no bar. The fixture
 * prepares a panel, show_with_bar() turns the bar on before displaying it, and set_status_text()
 * then changes what it shows. Results are read from the real control with bar() and texts().
 */
#include "tests/support/library_test.h"
#include "windows/status_bar/status_bar.h"
#include "wyn/records/value_tables.h"

#include <commctrl.h>

namespace wyn::test {
namespace {

using Texts = std::vector<std::string>;

class StatusBar : public LibraryTest {
protected:
    StatusBar() { panel().size(40, 10).with(panel_def::msg_len, panel_def::own_message_line); }

    // Both the window and the panel have to ask for the bar, and before display(), which creates
    // the windows.
    void show_with_bar() {
        window_record().set(window_def::status_bar, true);
        panel().with(panel_def::message_in_status_bar);
        display();
    }

    // With a bar the panel's window is a child of a frame that also holds the bar, so the search
    // starts at its parent.
    HWND bar() const { return GetDlgItem(GetParent(window_handle()), status_bar_control_id); }

    Texts texts() const {
        Texts all;
        // With a count of 0, SB_GETPARTS only returns the number of parts.
        for (int part = 0; part < SendMessageA(bar(), SB_GETPARTS, 0, 0); ++part) {
            char text[200] = "";
            SendMessageA(bar(), SB_GETTEXTA, part, reinterpret_cast<LPARAM>(text));
            all.emplace_back(text);
        }
        return all;
    }
};

TEST_F(StatusBar, ShowsTheMessageOfTheFieldWithTheCursor) {
    panel().entry("NAME").with(field_def::msg_text, "Your name");
    panel().entry("CITY");
    panel().with(panel_def::msg_text, "Ready");
    show_with_bar();
    user().does([this] { EXPECT_EQ(texts(), Texts{"Your name"}); }).presses(tab);
    // CITY has no message of its own, so the panel's text shows.
    user().does([this] { EXPECT_EQ(texts(), Texts{"Ready"}); }).presses(enter);
    converse();
}

TEST_F(StatusBar, LaysOutPartsInThePanelsCells) {
    show_with_bar();
    // The first character is the separator, and width, style and text follow in threes. Widths are
    // tenths of a cell: 30 is 24 pixels, 100 adds 80 and ends at 104, and -1 takes the rest, so
    // what follows it is dropped. The unknown $XYZ leaves its part empty.
    set_status_text(false, "/30/n/Ready/100/ /$XYZ/-1/ /Last/50/ /Ignored/");
    int edges[4] = {};
    SendMessageA(bar(), SB_GETPARTS, 4, reinterpret_cast<LPARAM>(edges));
    EXPECT_EQ(std::to_array(edges), (std::array{24, 104, -1, 0}));
    EXPECT_EQ(texts(), (Texts{"Ready", "", "Last"}));
    EXPECT_EQ(HIWORD(SendMessageA(bar(), SB_GETTEXTLENGTHA, 0, 0)), SBT_NOBORDERS);

    // Here the backslash separates, so the slash is plain text. Without widths the parts stay, and
    // only as many texts change as are given.
    set_status_text(false, "\\On/Off\\Busy");
    EXPECT_EQ(texts(), (Texts{"On/Off", "Busy", "Last"}));
    set_status_text(false, "Plain/text");
    EXPECT_EQ(texts(), (Texts{"Plain/text", "Busy", "Last"}));
}

TEST_F(StatusBar, TakesNoMorePiecesThanABarHasPartNumbersFor) {
    show_with_bar();
    std::string text = "/first";
    // With "/first" this makes 256 pieces, numbered 0 to 255. SB_SETTEXT takes the part in the low
    // byte and the style in the next, so number 256 would read as part 0 with SBT_NOBORDERS.
    for (int piece = 1; piece < 256; ++piece) text += "/x";
    // The 257th piece would go into the first part and take its border away.
    set_status_text(false, text + "/last");
    EXPECT_EQ(texts().at(0), "first");
    EXPECT_EQ(HIWORD(SendMessageA(bar(), SB_GETTEXTLENGTHA, 0, 0)), 0);
}

TEST_F(StatusBar, ABarOnAToolbarsParentStillCountsInThePanelsCells) {
    window_record().set(window_def::toolbar_rows, 32);
    show_with_bar();
    set_status_text(false, "/30/n/Ready/-1/ /Rest/");
    int edges[2] = {};
    SendMessageA(bar(), SB_GETPARTS, 2, reinterpret_cast<LPARAM>(edges));
    // The 30 must still give 24 pixels, as in a window without a toolbar.
    EXPECT_EQ(std::to_array(edges), (std::array{24, -1}));
    EXPECT_EQ(texts(), (Texts{"Ready", "Rest"}));
}

TEST_F(StatusBar, IndicatorsFollowTheKeyboardUntilTheirLayoutIsReplaced) {
    panel().custom("NAME");
    // Each part that shows an indicator follows it, also when another part shows the same.
    panel().with(panel_def::msg_text, "/50/ /$INS/50/ /$INS/-1/ /$DAT/");
    show_with_bar();
    std::string mode;
    // The mode is noted before Ins is pressed, since the keyboard may start in either state.
    user().does([&] { mode = texts().at(0); }).presses(ins).waits_until([&] {
        return texts()[0] != mode && texts()[1] != mode;
    });
    user().presses(enter);
    converse();
    EXPECT_EQ(texts()[0], mode == "INS" ? "OVR" : "INS");
    EXPECT_EQ(texts()[1], texts()[0]);
    EXPECT_FALSE(texts()[2].empty());

    set_status_text(false, "/50/ /One/-1/ /Two/");
    // The new layout has no indicators, so an update must neither overwrite the texts nor leave a
    // timer running.
    update_status_indicators();
    EXPECT_EQ(texts(), (Texts{"One", "Two"}));
    EXPECT_EQ(status_timer_window(), nullptr);
}

// Before the first tick, and for as long as no messages are dispatched, the part must not show what it held before.
TEST_F(StatusBar, AnIndicatorShowsAtOnceInTheStyleOfItsPart) {
    show_with_bar();
    set_status_text(false, "/30/ /Old/-1/ /Rest/");
    set_status_text(false, "/30/n/$INS/-1/ /Rest/");
    const auto borderless = [this] { return HIWORD(SendMessageA(bar(), SB_GETTEXTLENGTHA, 0, 0)) == SBT_NOBORDERS; };
    const auto shows_mode = [this] { return texts().at(0) == "INS" || texts().at(0) == "OVR"; };
    EXPECT_TRUE(shows_mode()) << texts().at(0);
    EXPECT_TRUE(borderless());
    update_status_indicators();
    EXPECT_TRUE(shows_mode()) << texts().at(0);
    // Setting a part's text also sets its style, so a refresh has to pass the style again.
    EXPECT_TRUE(borderless());
}

TEST_F(StatusBar, WithoutOneTheMessageIsPaintedOnTheBottomLineOfAWholePanel) {
    panel().with(panel_def::msg_colr, colr::highlight);
    display();
    set_status_text(true, "Ready");
    const auto painted = [this](int y) { return pixel_at(window_handle(), 2, y) == GetSysColor(COLOR_HIGHLIGHT); };
    // The panel is 160 pixels high, and the message line covers its lowest 19.
    EXPECT_TRUE(painted(160 - 19));
    EXPECT_FALSE(painted(160 - 20));

    const RecordBuffer window{window_def::layout};
    call(Function::get_window_def, window);
    // 50 rows in a window of 10: the panel's bottom line is no longer the window's, so no message
    // may be painted there.
    window.set(window_def::tot_height, 50);
    window.set(window_def::sbar_sw, ScrollBars::repaint);
    call(Function::set_window_def, window);
    dispatch_waiting_messages();
    set_status_text(true, "Ready");
    EXPECT_FALSE(painted(160 - 19));
}

} // namespace
} // namespace wyn::test
