/*
 * Checks push buttons, radio buttons and check boxes as real Windows controls: their captions,
 * styles, ids, sizes and positions, and the look of check boxes the library paints itself. Each
 * test builds a panel, shows it with display() or converse(), and then questions the control's
 * window or reads its pixels. Changes of value or of the type area reach the screen with the next
 * display(), so tests that compare states take the first look before they set the new value. Pixel
 * positions are relative to the control, not to the panel.
 */
#include "tests/support/library_test.h"
#include "tests/support/looks.h"
#include "wyn/records/value_tables.h"

namespace wyn::test {
namespace {

class ButtonControl : public LibraryTest {
protected:
    // The mask leaves just the kind of button, so other style bits do not disturb the comparison.
    DWORD type_of(std::string_view field) { return GetWindowLongW(control(field), GWL_STYLE) & BS_TYPEMASK; }

    // Reads the 16 leftmost pixels at half the height of a 16 pixel control, which crosses the
    // tick box. The occurrence chooses the row of a table.
    std::vector<COLORREF> box_of(std::string_view field, int occurrence = 1) {
        std::vector<COLORREF> pixels;
        for (int x = 0; x < 16; ++x) pixels.push_back(pixel_at(control(field, occurrence), x, 8));
        return pixels;
    }
};

TEST_F(ButtonControl, ShowsItsCaptionWithAWindowsMnemonic) {
    // A tilde becomes the Windows mnemonic sign. An ampersand between blanks is doubled to be
    // shown as itself, while the one in "R&D" stays single. Push buttons lose the blanks on both
    // sides; the check box below keeps its leading one.
    const std::pair<const char*, const char*> cases[] = {
        {"~Save", "&Save"}, {"Save & Exit", "Save && Exit"}, {"R&D", "R&D"}, {" OK  ", "OK"}};
    for (const auto& [caption, shown] : cases) panel().add_field(ControlKind::push_button, caption).caption(caption);
    panel().check_box("BOX", " ~Tick  ");
    display();
    for (const auto& [caption, shown] : cases) EXPECT_EQ(text_of(control(caption)), shown);
    EXPECT_EQ(text_of(control("BOX")), " &Tick");
}

TEST_F(ButtonControl, TakesANewUtf8CaptionFromTheProgram) {
    configure("IBM", "32");
    panel().button("Go", key::enter).length(8).with(field_def::caption_from_program);
    for (const auto& [caption, expected] : {std::pair{"Да", L"Да"}, {"~Нет", L"&Нет"}}) {
        set_value("Go", caption);
        display();
        wchar_t shown[10]{};
        // Reads wide characters, so that the result does not depend on the code page of the
        // system.
        GetWindowTextW(control("Go"), shown, 10);
        EXPECT_STREQ(shown, expected);
    }
}

TEST_F(ButtonControl, HasTheTypeIdAndHeightOfItsKind) {
    panel().button("Push", key::enter);
    panel().button("Loud", key::escape).with(field_def::colr, colr::highlight);
    panel().radio_button("Radio", "Radio", "r");
    panel().check_box("Check", "Check");
    panel().check_box("Drawn", "Drawn").with(field_def::allow_colour_change);
    display();
    // The button for the enter key has an id of its own, while the others count on by their place:
    // the second field has 6002, the fifth 6005. Being allowed to change colour is enough to make
    // a check box owner-drawn.
    const std::tuple<const char*, DWORD, int, int> cases[] = {{"Push", BS_PUSHBUTTON, 1001, 24},
                                                              {"Loud", BS_PUSHBUTTON, 6002, 24},
                                                              {"Radio", BS_RADIOBUTTON, 6003, 16},
                                                              {"Check", BS_CHECKBOX, 6004, 16},
                                                              {"Drawn", BS_OWNERDRAW, 6005, 16}};
    for (const auto& [name, type, id, height] : cases) {
        EXPECT_EQ(type_of(name), type) << name;
        EXPECT_EQ(GetDlgCtrlID(control(name)), id) << name;
        EXPECT_EQ(rectangle(name).bottom - rectangle(name).top, height) << name;
    }
}

// Past 32767 pixels too: the window's scrolling brings it into view later.
TEST_F(ButtonControl, StandsAtItsCellFarOutOnAWidePanel) {
    panel().size(4300, 10);
    panel().button("Far", key::enter).at(2, 4200);
    display();
    // 4200 * 8 = 33600, more than a signed 16-bit coordinate can hold.
    EXPECT_EQ(rectangle("Far").left, 4200 * 8);
}

TEST_F(ButtonControl, AColouredCheckBoxIsPaintedInItsColourAndState) {
    constexpr COLORREF ground = RGB(255, 220, 220);
    panel().check_box("BOX", "Tick").with(field_def::colr, define_colour(0, ground));
    display();
    const std::vector<COLORREF> unticked = box_of("BOX");
    set_value("BOX", "y");
    display();
    EXPECT_NE(box_of("BOX"), unticked);
    // At x 150 the control is past its short caption, so the plain ground must show.
    EXPECT_EQ(pixel_at(control("BOX"), 150, 8), ground);
}

TEST_F(ButtonControl, PlainAndTransparentCheckBoxesShowThePanelsColour) {
    constexpr COLORREF ground = RGB(220, 220, 255);
    panel().with(panel_def::colr, define_colour(0, ground)).check_box("BOX", "Tick");
    panel().check_box("CLEAR", "Tick").with(field_def::colr, define_transparent_colour(0));
    display();
    EXPECT_EQ(pixel_at(control("CLEAR"), 150, 8), ground);
    EXPECT_EQ(pixel_at(control("BOX"), 150, 8), ground);
}

TEST_F(ButtonControl, ATransparentCheckBoxStaysOnTheScreenAndInUse) {
    panel().check_box("BOX", "Tick").with(field_def::colr, define_transparent_colour(0));
    panel().entry("NEXT");
    // Three presses starting from an unticked box end on ticked. Visibility is checked after the
    // focus has left, when the box has been repainted several times.
    user().presses(space, 3).presses(tab).does([&] { EXPECT_TRUE(IsWindowVisible(control("BOX"))); }).presses(enter);
    converse();
    EXPECT_EQ(value_of("BOX"), "y");
}

TEST_F(ButtonControl, ATransparentCheckBoxIsHiddenForJustAsLongAsTheProgramSays) {
    for (const char* name : {"HIDDEN", "SHOWN"})
        panel().check_box(name, name).with(field_def::colr, define_transparent_colour(0));
    // The first byte of the type area governs the first field, HIDDEN; 0 leaves it visible and 'h'
    // hides it.
    type_area()[0] = 0;
    display();
    set_value("HIDDEN", "y");
    set_value("SHOWN", "y");
    // Hides the box in the same display that brings its new value, so the repaint for that value
    // must not bring it back.
    type_area()[0] = 'h';
    display();
    EXPECT_FALSE(IsWindowVisible(control("HIDDEN")));
    EXPECT_TRUE(IsWindowVisible(control("SHOWN")));

    // The value also changes while the box is hidden; it must still appear once the program lifts
    // the hiding.
    set_value("HIDDEN", "n");
    display();
    type_area()[0] = 0;
    display();
    EXPECT_TRUE(IsWindowVisible(control("HIDDEN")));
}

// The rows of a table share the mark that keeps a control hidden until its repaint, so each row's own control
// decides whether its new state is shown.
TEST_F(ButtonControl, EachRowOfTransparentCheckBoxesShowsItsNewState) {
    panel().check_box("BOX", "Tick").with(field_def::colr, define_transparent_colour(0));
    panel().repeat({"BOX"}, 2, 2);
    display();
    const std::vector<COLORREF> unticked = box_of("BOX", 2);
    // Both rows change before a single display, so neither may use up the repaint of the other.
    for (const int row : {1, 2}) set_value("BOX", "y", row);
    display();
    EXPECT_NE(box_of("BOX", 2), unticked);
    // Being equal to the first row shows that the second has the ticked look and not merely a
    // different one.
    EXPECT_EQ(box_of("BOX", 2), box_of("BOX", 1));
}

} // namespace
} // namespace wyn::test
