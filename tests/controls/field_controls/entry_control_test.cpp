/*
 * Puts entry fields on a panel and asks Windows what the resulting edit controls are like: style
 * bits, rectangles, text, colours and up-down partners. Fields and values are set first; then a
 * test either calls display and looks at the windows, or scripts a user and calls converse, which
 * plays the script. Scripted steps run while the panel is up, so checks that depend on the cursor
 * stand inside them, while values handed back to the program are read after converse. The expected
 * pixels rest on cells 8 wide and 16 high.
 */
#include "tests/support/library_test.h"
#include "tests/support/looks.h"

#include <commctrl.h>

namespace wyn::test {
namespace {

class EntryControl : public LibraryTest {
protected:
    DWORD style_of(std::string_view field) { return GetWindowLongW(control(field), GWL_STYLE); }
    // The up-down control is a sibling of its edit control, with an id 11000 above the field's.
    // GetDlgItem gives null where there is no such window.
    HWND spin_partner(std::string_view field) { return GetDlgItem(window_handle(), 11000 + id_of(field)); }
};

TEST_F(EntryControl, TakesItsStyleFromTheField) {
    // A bit in this mask that a row below does not name must be clear, which is how the
    // single-line fields are shown to lack ES_MULTILINE. Bits outside it, such as WS_CHILD, are
    // not compared.
    constexpr DWORD ours = ES_MULTILINE | ES_AUTOHSCROLL | ES_WANTRETURN | ES_PASSWORD | ES_RIGHT | ES_CENTER |
                           ES_UPPERCASE | ES_READONLY | WS_VSCROLL | WS_HSCROLL | WS_DISABLED;
    std::vector<std::pair<std::string, DWORD>> expected;
    // Names run F0, F1 and so on, because the size is read before the new pair goes in. The
    // builder is returned so that a row can chain the options that should give its style.
    const auto expect = [&](DWORD style) -> FieldBuilder& {
        expected.emplace_back("F" + std::to_string(expected.size()), style);
        return panel().entry(expected.back().first);
    };
    expect(ES_AUTOHSCROLL | ES_RIGHT).with(field_def::justify, Justify::right);
    expect(ES_AUTOHSCROLL | ES_UPPERCASE).with(field_def::letter_case, LetterCase::upper);
    expect(ES_AUTOHSCROLL | ES_READONLY).with(field_def::output, Protection::protect);
    expect(ES_AUTOHSCROLL | WS_DISABLED).with(field_def::output, Protection::greyed);
    expect(ES_MULTILINE | ES_WANTRETURN).with(field_def::curs_skip, Usage::multi_line);
    expect(ES_MULTILINE | WS_VSCROLL)
        .with(field_def::curs_skip, Usage::multi_scroll)
        .with(field_def::no_return_in_multi_line);
    expect(ES_MULTILINE | ES_WANTRETURN | WS_VSCROLL | WS_HSCROLL | ES_AUTOHSCROLL)
        .with(field_def::curs_skip, Usage::horizontal_scroll);
    // Secure protection beats the usage: the field stays on one line although it asks for
    // multi_scroll. Windows does not combine ES_PASSWORD with ES_MULTILINE.
    expect(ES_AUTOHSCROLL | ES_PASSWORD)
        .with(field_def::curs_skip, Usage::multi_scroll)
        .with(field_def::output, Protection::secure);
    display();
    for (const auto& [name, style] : expected) EXPECT_EQ(style_of(name) & ours, style) << name;
}

TEST_F(EntryControl, LiesOverItsCellsAtTheHeightOfItsBorder) {
    panel().entry("BOXED").at(1, 2).size(10);
    panel().entry("FLAT").at(4, 2).size(10).with(field_def::bor_type, Border::flat);
    panel().entry("BARE").at(7, 2).size(10).with(field_def::bor_type, Border::none);
    panel().entry("TALL").at(10, 2).size(10, 3).with(field_def::bor_type, Border::none);
    display();
    // Row 4 starts at 4 * 16 = 64, row 7 at 112 and row 10 at 160, but the boxed field in row 1
    // starts one pixel above its cell, at 15. Across, column 2 starts at 16 and ten columns end at
    // 96.
    const std::tuple<const char*, int, int> cases[] = {
        {"BOXED", 15, 24}, {"FLAT", 64, 22}, {"BARE", 112, 19}, {"TALL", 160, 48}};
    for (const auto& [name, top, height] : cases) {
        const RECT place = rectangle(name);
        EXPECT_EQ(std::tuple(place.left, place.top, place.right, place.bottom), std::tuple(16, top, 96, top + height))
            << name;
    }
    EXPECT_NE(GetWindowLongW(control("BOXED"), GWL_EXSTYLE) & WS_EX_CLIENTEDGE, 0);
    EXPECT_EQ(GetWindowLongW(control("BARE"), GWL_EXSTYLE) & WS_EX_CLIENTEDGE, 0);
}

TEST_F(EntryControl, ShowsTheValueWithoutItsPaddingAndLeavesTheProgramsDataAlone) {
    panel().entry("LEFT");
    panel().entry("RIGHT").with(field_def::justify, Justify::right);
    panel().entry("LINES").size(20, 3).with(field_def::curs_skip, Usage::multi_line);
    set_value("LEFT", " ab");
    set_value("RIGHT", "  cd");
    set_value("LINES", "0123456789"); // ends at the no-access page
    display();
    // A leading blank is text in a left-justified field and padding in a right-justified one. The
    // multi-line control shows nine of the ten characters. The program's area, three fields of ten
    // bytes, must still hold what was set.
    EXPECT_EQ(text_of(control("LEFT")), " ab");
    EXPECT_EQ(text_of(control("RIGHT")), "cd");
    EXPECT_EQ(text_of(control("LINES")), "012345678");
    EXPECT_EQ(as_text(field_area()), " ab         cd      0123456789");
}

TEST_F(EntryControl, CarriesUtf8BothWaysAndCutsOnlyBetweenCharacters) {
    configure("IBM", "32");
    panel()
        .entry("NOTE")
        .length(7)
        .size(20, 3)
        .with(field_def::curs_skip, Usage::multi_line)
        .with(field_def::no_return_in_multi_line)
        .with(field_def::message_as_hint);
    set_value("NOTE", "Ωж");
    user()
        .does([&] {
            wchar_t shown[10]{};
            GetWindowTextW(control("NOTE"), shown, 10);
            EXPECT_STREQ(shown, L"Ωж");
            SetWindowTextW(control("NOTE"), L"жжжж");
            // Replacing the text by a call leaves the edit control's modify flag clear, so it is
            // raised afterwards to make the change look typed. In the other order it would be
            // lost.
            SendMessageW(control("NOTE"), EM_SETMODIFY, TRUE, 0);
        })
        .presses(enter);
    converse();
    // Each letter takes two bytes, so four need eight and the field has seven. A cut at seven
    // would split the fourth letter; three letters use six bytes and a blank fills the last.
    EXPECT_EQ(value_of("NOTE"), "жжж ");
}

// What an ANSI call would give the control, whichever way we send it.
std::wstring in_ansi_code_page(std::string_view text) {
    std::wstring wide(text.size(), L'\0');
    // A byte gives at most one UTF-16 unit, so a buffer of the text's own size is enough, and it
    // shrinks to the count returned. With the length passed in, no terminator is counted.
    wide.resize(MultiByteToWideChar(CP_ACP, 0, text.data(), std::ssize(text), wide.data(), std::ssize(wide)));
    return wide;
}

std::wstring wide_text_of(HWND window) {
    wchar_t text[40]{};
    GetWindowTextW(window, text, 40);
    return text;
}

TEST_F(EntryControl, CarriesTheAnsiCodePageBothWaysWithOrWithoutAHint) {
    panel().entry("HINTED").length(4).with(field_def::message_as_hint).with(field_def::msg_text, "Hint");
    panel().entry("PLAIN").length(4).at(2, 2);
    panel().combo_box("CHOICE", {"caf\xE9"}).length(4).at(4, 2);
    for (const char* name : {"HINTED", "PLAIN", "CHOICE"}) set_value(name, "caf\xE9");
    user()
        .does([&] {
            // The wide read shows which characters the control holds. The ANSI read alone could
            // pass with wrong characters inside, if the errors on the way in and out cancelled.
            for (const char* name : {"HINTED", "PLAIN", "CHOICE"}) {
                EXPECT_EQ(wide_text_of(control(name)), in_ansi_code_page("caf\xE9")) << name;
                EXPECT_EQ(text_of(control(name)), "caf\xE9") << name;
            }
            SetWindowTextA(control("HINTED"), "\xE0 l\xE0");
            SendMessageW(control("HINTED"), EM_SETMODIFY, TRUE, 0);
        })
        .presses(enter);
    converse();
    EXPECT_EQ(value_of("HINTED"), "\xE0 l\xE0");
}

TEST_F(EntryControl, SpinsWithinItsRangeOrItsDigits) {
    panel().entry("QTY").picture("999").range("010", "020").with(field_def::curs_skip, Usage::spin_button);
    panel().entry("BIG").picture("9(6)").with(field_def::curs_skip, Usage::spin_button);
    // Its position is a 32-bit number, so more digits than that holds spin as far as nine.
    panel().entry("HUGE").picture("9(12)").with(field_def::curs_skip, Usage::spin_button);
    set_value("QTY", "019");
    // A Place is worked out when the script reaches the click, since the arrows do not exist until
    // converse puts the panel up. The point lies near the top, on the up arrow.
    const Place up = [&] { return on_screen(spin_partner("QTY"), {8, 4}); };
    // From 019 the first click reaches 020, the top of the range, and the second must leave it
    // there.
    user().clicks(up).clicks(up).presses(enter);
    converse();
    EXPECT_EQ(value_of("QTY"), "020");
    int high = 0;
    SendMessageW(spin_partner("BIG"), UDM_GETRANGE32, 0, reinterpret_cast<LPARAM>(&high));
    EXPECT_EQ(high, 999999);
    SendMessageW(spin_partner("HUGE"), UDM_GETRANGE32, 0, reinterpret_cast<LPARAM>(&high));
    EXPECT_EQ(high, 999999999);
}

TEST_F(EntryControl, ItsSpinPartnerSharesItsFate) {
    FieldBuilder& field = panel().entry("QTY").picture("999").with(field_def::curs_skip, Usage::spin_button);
    type_area()[0] = 'p';
    display();
    EXPECT_FALSE(IsWindowEnabled(spin_partner("QTY")));
    type_area()[0] = 'h';
    display();
    EXPECT_FALSE(IsWindowVisible(spin_partner("QTY")));
    // The panel has no other field, so arrows left behind by the deletion would show as a count of
    // one.
    call(Function::delete_field, field.record());
    EXPECT_EQ(windows_in(window_handle()).size(), 0u);
}

TEST_F(EntryControl, WearsItsOwnColourAndTheCursorColourWhileItHasTheCursor) {
    constexpr COLORREF own = RGB(200, 255, 200), cursor = RGB(255, 255, 0);
    for (const char* name : {"A", "B"})
        panel()
            .entry(name)
            .with(field_def::colr, define_colour(0, own))
            .with(field_def::cur_colr, define_colour(0, cursor));
    panel().entry("CLEAR").with(field_def::colr, define_transparent_colour(0));
    // The point lies to the right in an empty field, where the background shows. The control is
    // looked up at each call, so the lambda can be made before the panel is up.
    const auto ground = [&](const char* name) { return pixel_at(control(name), 140, 8); };
    user()
        .does([&] { EXPECT_EQ(std::pair(ground("A"), ground("B")), std::pair(cursor, own)); })
        .presses(tab)
        .does([&] { EXPECT_EQ(std::pair(ground("A"), ground("B")), std::pair(own, cursor)); })
        .presses(enter);
    converse();
    EXPECT_EQ(ground("CLEAR"), GetSysColor(COLOR_WINDOW));
}

TEST_F(EntryControl, KeepsItsOwnColourUnderTheCursorOnAPanelWithoutCursorColours) {
    constexpr COLORREF own = RGB(200, 255, 200), cursor = RGB(255, 255, 0);
    // The panel and the field both name a cursor colour, and the panel's option has to overrule
    // the two of them.
    panel().with(panel_def::no_current_colour).with(panel_def::cur_fld_colr, define_colour(0, cursor));
    panel().entry("A").with(field_def::colr, define_colour(0, own)).with(field_def::cur_colr, define_colour(0, cursor));
    user().does([&] { EXPECT_EQ(pixel_at(control("A"), 140, 8), own); }).presses(enter);
    converse();
}

TEST_F(EntryControl, TransparentWindowedStaticsOfEveryRowComeBackAfterAChange) {
    panel()
        .entry("NAME")
        .size(20, 1)
        .with(field_def::windowed_static)
        .with(field_def::colr, define_transparent_colour(0));
    panel().repeat({"NAME"}, 3, 3);
    // The first round puts the statics up; the second gives new text to windows already on the
    // screen.
    for (const char* value : {"before", "after"}) {
        for (int row = 1; row <= 3; ++row) set_value("NAME", value, row);
        display();
    }
    for (int row = 1; row <= 3; ++row) {
        EXPECT_TRUE(IsWindowVisible(control("NAME", row))) << row;
        EXPECT_EQ(text_of(control("NAME", row)), "after");
    }
}

// A later panel in the window has a field of the same id; the static is still painted as its own field.
TEST_F(EntryControl, AWindowedStaticIsPaintedAsItsOwnFieldWhileAnotherPanelOfTheWindowIsShown) {
    constexpr COLORREF green = RGB(0, 160, 0);
    panel()
        .entry("LABEL")
        .at(1, 2)
        .size(10)
        .initial("label")
        .with(field_def::windowed_static)
        .with(field_def::colr, define_colour(RGB(0, 0, 0), green));
    display();
    PanelBuilder second{"SECOND"};
    second.with(panel_def::row, 0).with(panel_def::col, 0);
    second.entry("OTHER").at(5, 2).size(10).with(field_def::colr, define_colour(RGB(0, 0, 0), RGB(200, 0, 0)));
    ASSERT_EQ(second.define(), rc::ok);
    // With different ids a lookup by id alone would still find the right field, and the check
    // below would prove nothing.
    ASSERT_EQ(second.field("OTHER").id(), id_of("LABEL"));
    data().set(converse_data::next_panel, "SECOND");
    display();

    const HWND label = control("LABEL");
    ASSERT_NE(label, nullptr);
    // RDW_UPDATENOW has the static painted before the call returns, so the pixel is fresh. Red
    // there would be the colour of OTHER.
    RedrawWindow(label, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    EXPECT_EQ(pixel_at(label, 1, 1), green);
}

TEST_F(EntryControl, CanBeAsHighAsTheComboBoxesBesideIt) {
    configure("ALN", "-4");
    panel().combo_box("COMBO", {"a"}).with(field_def::font_id, -4);
    panel().entry("BOXED").at(8, 2);
    panel().entry("THIN").at(11, 2).with(field_def::bor_type, Border::thin_3d);
    panel().entry("FLAT").at(14, 2).with(field_def::bor_type, Border::flat);
    panel().entry("OWN").at(17, 2).size(10, 3);
    display();
    const auto height = [&](const char* name) { return rectangle(name).bottom - rectangle(name).top; };
    const int combo = height("COMBO");
    // Three heights are stated relative to the combo box, whose own height follows from its font.
    // OWN, three rows high, keeps its 3 * 16 = 48 pixels.
    EXPECT_EQ(std::tuple(height("BOXED"), height("THIN"), height("FLAT"), height("OWN")),
              std::tuple(combo + 2, combo - 2, combo + 1, 48));
    EXPECT_EQ(rectangle("BOXED").left, 15);
}

TEST_F(EntryControl, CanHaveItsScrollBarOutsideItsWidth) {
    configure("OSB", "1");
    panel().entry("BAR").at(1, 0).size(10, 3).with(field_def::curs_skip, Usage::multi_scroll);
    panel().entry("NONE").at(5, 0).size(10, 3).with(field_def::curs_skip, Usage::multi_line);
    display();
    // Ten columns of 8 end at 80, and the bar's width comes on top; the field without a bar stays
    // at 80 under the same setting.
    EXPECT_EQ(rectangle("BAR").right, 80 + GetSystemMetrics(SM_CXVSCROLL));
    EXPECT_EQ(rectangle("NONE").right, 80);
}

} // namespace
} // namespace wyn::test
