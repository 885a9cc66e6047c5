/*
 * Checks what a display does to both sides of a field: the bytes in the program's field area and
 * the control or drawing in the window. A test describes its fields through panel(), sets values
 * or type bytes, calls display() or converse(), then compares the value, the control's text or its
 * window state. Input for converse() is scripted through user() beforehand. Several tests display
 * more than once, because what the earlier display left behind is the case being tested.
 */
#include "core/text/text.h"
#include "fields/display/show_field.h"
#include "fields/records/field_selection.h"
#include "tests/support/library_test.h"

namespace wyn::test {
namespace {

class ShowField : public LibraryTest {
protected:
    // Selects the field first, since custom_field_text is handed only the value and no name or id.
    std::string drawn_text(std::string_view name) {
        select_field(id_of(name));
        return custom_field_text(value_of(name));
    }

    bool is_read_only(std::string_view name) { return (GetWindowLongA(control(name), GWL_STYLE) & ES_READONLY) != 0; }
    // Sends zero for both parameters, so it suits only messages that need none; the search for a
    // list item further down calls SendMessageA itself.
    LRESULT ask(std::string_view name, UINT message) { return SendMessageA(control(name), message, 0, 0); }

    // The definition gets no items of its own; the kind in the initial value says what fills the
    // list. Returns the builder so that a caller can still place the list.
    FieldBuilder& generated_list(std::string_view name, std::string_view kind, int length) {
        return panel().list_box(name, {}).initial(kind).length(length).with(field_def::item_len, 20).size(20, 6);
    }
};

// The field area is compared as one string of 28 bytes, so a value that is too long or out of
// place shows up in its neighbours as well.
TEST_F(ShowField, FillsEmptyProgramValuesAndNoByteBesideThem) {
    panel().entry("NAME").length(5).initial("abc");
    panel().entry("AMOUNT").picture("ZZ9.99-");
    // The blank last digit stands for a negative zero: "01 " is shown as 10- and reaches the
    // program as "01p".
    panel().entry("DEBT").picture("ZZ9-").initial("01 ");
    panel().entry("UNSET").picture("999").with(field_def::init_nums, YesNo::no);
    panel().entry("BLANK").length(2).initial("ok").with(field_def::default_if_blank);
    panel().entry("DAY").picture("MM/DD/YYYY").initial("today...");
    // The program's length wins over the picture: two zeros are stored, not eight, or the last
    // field would run past its bytes.
    panel().entry("NARROW").picture("9(8)").with(field_def::prog_len, 2);
    set_value("BLANK", "");
    display();

    const std::string today = date_text();
    // The date text reads MM/DD/YYYY while the program holds year, month, day, hence the year from
    // offset 6, the month from 0 and the day from 3.
    EXPECT_EQ(as_text(field_area()), "abc  "
                                     "00000"
                                     "01p"
                                     "   "
                                     "ok" +
                                         today.substr(6) + today.substr(0, 2) + today.substr(3, 2) + "00");
    EXPECT_EQ(text_of(control("DEBT")), " 10-");
    EXPECT_EQ(text_of(control("DAY")), today);
}

// The program's bytes hold the edited text here, so its length must be the picture's eight
// characters. The typed 7.5 comes back edited too, with four blanks in front of 7.50.
TEST_F(ShowField, AProgramMayKeepItsNumbersFormatted) {
    panel().with(panel_def::format_nums, YesNo::no);
    panel().entry("AMOUNT").picture("Z,ZZ9.99").with(field_def::prog_len, 8).initial("123450");
    display();
    EXPECT_EQ(value_of("AMOUNT"), "1,234.50");
    user().types("7.5").presses(enter);
    converse();
    EXPECT_EQ(value_of("AMOUNT"), "    7.50");
}

TEST_F(ShowField, UsesTheConfiguredSignPunctuationAndDateFormat) {
    configure("SGN", "1");
    configure("DEC", "1");
    configure("DTE", "YYYY-MM-DD");
    // Seven bytes are six digits and a sign byte of its own. The value is set without a sign, and
    // the display adds the plus to the program's bytes.
    panel().entry("AMOUNT").picture("Z,ZZ9.99+").with(field_def::prog_len, 7);
    panel().entry("DAY").picture("MM/DD/YY");
    set_value("AMOUNT", "123450");
    set_value("DAY", "991231");
    display();
    EXPECT_EQ(text_of(control("AMOUNT")), "1.234,50+");
    EXPECT_EQ(value_of("AMOUNT"), "123450+");
    // Order and separators come from the configured format, but the year keeps the two digits of
    // the field's picture.
    EXPECT_EQ(text_of(control("DAY")), "99-12-31");
}

// The steps build on one another: each display starts from the state that the last letter left, so
// a hidden control must reappear for 'o', and a zero byte must undo read-only.
TEST_F(ShowField, FollowsTheTypeAreaThereAndBack) {
    panel().entry("NAME").length(5);
    const auto display_as = [&](char letter) {
        type_area()[0] = letter;
        display();
    };
    display_as('g');
    EXPECT_FALSE(IsWindowEnabled(control("NAME")));
    display_as('h');
    EXPECT_FALSE(IsWindowVisible(control("NAME")));
    display_as('o');
    EXPECT_TRUE(IsWindowVisible(control("NAME")) && is_read_only("NAME"));
    display_as(0);
    EXPECT_TRUE(IsWindowEnabled(control("NAME")) && !is_read_only("NAME"));
}

TEST_F(ShowField, CustomFieldsMaskSecretsAndDropMnemonicMarkers) {
    configure("DBY", "1");
    panel().with(panel_def::v2_mnemonics);
    // The marker in a secret is masked like any other character instead of being dropped, while
    // the blank stays a blank: "a ~b" gives "* **".
    panel().custom("SECRET").length(6).with(field_def::secure).initial("a ~b");
    // Byte 0x81 leads a two-byte character in code pages such as Shift-JIS, where the ~ behind it
    // is the second half. That ~ stays and only the one in front of b goes.
    panel().custom("LABEL").length(6).initial("\x81~a~b");
    display();
    EXPECT_EQ(drawn_text("SECRET"), "* **  ");
    EXPECT_EQ(drawn_text("LABEL"), "\x81~ab  ");
}

// Text and colour are changed behind the library's back. Whatever still shows the change after a
// display was left alone; whatever lost it was refreshed.
TEST_F(ShowField, ThoseThatRefreshOnlyOnChangeAreLeftAloneWhileTheirValueStays) {
    panel().entry("STATIC").length(2).with(field_def::windowed_static);
    panel().entry("EDIT").length(2).at(2, 2);
    panel().custom("DRAWN").length(2).at(4, 2).with(field_def::refresh_only_on_change);
    panel().custom("PLAIN").length(2).at(6, 2);
    for (const char* name : {"STATIC", "EDIT", "DRAWN", "PLAIN"}) set_value(name, "ab");
    display();
    // Samples a point inside the field, 12 pixels from its left edge and 8 from its top, in the
    // same client coordinates that overwrite() fills.
    const auto ground = [&](const char* name) {
        return pixel_at(window_handle(), rectangle(name).left + 12, 8 + rectangle(name).top);
    };
    const auto overwrite = [&] {
        for (const char* name : {"STATIC", "EDIT"}) SetWindowTextA(control(name), "zz");
        const HDC dc = GetDC(window_handle());
        for (const char* name : {"DRAWN", "PLAIN"}) {
            const RECT area = rectangle(name);
            SetDCBrushColor(dc, RGB(0, 255, 0));
            // The stock DC brush takes the colour set on this device context and, being a stock
            // object, needs no deletion.
            FillRect(dc, &area, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
        }
        ReleaseDC(window_handle(), dc);
    };
    overwrite();
    display();
    EXPECT_EQ(text_of(control("STATIC")), "zz");
    EXPECT_EQ(text_of(control("EDIT")), "ab");
    EXPECT_EQ(ground("DRAWN"), RGB(0, 255, 0));
    EXPECT_NE(ground("PLAIN"), RGB(0, 255, 0));

    // Spoils the fields again, then changes only the two values whose fields held still, to show
    // that a new value does refresh them.
    overwrite();
    for (const char* name : {"STATIC", "DRAWN"}) set_value(name, "cd");
    display();
    EXPECT_EQ(text_of(control("STATIC")), "cd");
    EXPECT_NE(ground("DRAWN"), RGB(0, 255, 0));
}

// What it remembers of its value fills an emptied value again, so it must be the program's form, not the shown one.
TEST_F(ShowField, AWindowedStaticRemembersItsValueAsTheProgramHasIt) {
    panel().entry("PRICE").picture("ZZ9.99").with(field_def::windowed_static);
    set_value("PRICE", "12345");
    display();
    EXPECT_EQ(text_of(control("PRICE")), "123.45");
    // Five NULs empty the whole value, as ZZ9.99 stands for five digits.
    set_value("PRICE", std::string(5, '\0'));
    display();
    EXPECT_EQ(value_of("PRICE"), "12345");
}

// The copies that the panel keeps of the program's values belong to the rows of the table, not of the screen.
TEST_F(ShowField, AnEmptiedRowIsNotFilledFromTheCopyOfAnotherRow) {
    panel().with(panel_def::v2_copy_program_data);
    panel().entry("ITEM").length(2);
    panel().repeat({"ITEM"}, 4, 2);
    // Four rows of two bytes, the last one NULs. Only two rows fit on the screen.
    copy_padded(field_area(), std::string{"a b c "} + std::string(2, '\0'));
    display();
    data().set(converse_data::next_fld_id, id_of("ITEM"));
    // Putting the cursor in row 4 scrolls the table, so row 4 appears on a screen line that first
    // showed another row. It must come back as blanks, not as "a ", "b " or "c ".
    data().set(converse_data::next_occurs, 4);
    user().presses(enter);
    converse();
    EXPECT_EQ(value_of("ITEM", 4), "  ");
}

TEST_F(ShowField, ATextFileIsShownReadOnlyOrElseItsName) {
    write_file("notes.txt", "one\r\ntwo");
    panel()
        .entry("NOTES")
        .length(40)
        .size(20, 2)
        .with(field_def::curs_skip, Usage::multi_line)
        .initial("TEXTFILE=notes.txt");
    panel()
        .entry("LOST")
        .length(40)
        .size(20, 2)
        .with(field_def::curs_skip, Usage::multi_line)
        .initial("TEXTFILE=lost.txt");
    panel()
        .entry("UNNAMED")
        .length(40)
        .size(20, 2)
        .with(field_def::curs_skip, Usage::multi_line)
        .initial("TEXTFILE=   ");
    display();
    // The second display finds the texts that the first one put into the controls and must lead to
    // the same result.
    display();
    EXPECT_EQ(text_of(control("NOTES")), "one\r\ntwo");
    EXPECT_TRUE(is_read_only("NOTES"));
    EXPECT_EQ(text_of(control("LOST")), "lost.txt");
    // A name of blanks only leaves the control empty, yet still read-only like a file's text.
    EXPECT_EQ(text_of(control("UNNAMED")), "");
    EXPECT_TRUE(is_read_only("UNNAMED"));
}

TEST_F(ShowField, ChoicesAgreeWithValuesAndStateBytes) {
    panel().check_box("ON", "On").initial("y");
    panel().check_box("OFF", "Off");
    panel().list_box("LIST", {"red", "green", "blue"});
    // One byte per choice in field order: ON, OFF, red, green, blue. The length is given because
    // the text starts with NULs, which would otherwise end it.
    const Guarded states{std::string_view{"\0\0\0y\0", 5}};
    open();
    call(Function::set_panel_states, states.address());
    display();
    // LIST has no value yet, so the 'y' in its second state byte picks green, and that goes into
    // the value. ON has a value, which fills its state byte instead.
    EXPECT_EQ(as_text(field_area()), "yngreen");
    EXPECT_EQ(states.text(), "ynnyn");
    EXPECT_EQ(ask("ON", BM_GETCHECK), BST_CHECKED);
    EXPECT_EQ(ask("LIST", LB_GETCURSEL), 1);

    // With all states at 'n', the newly set values decide: OFF is checked and blue selected.
    fill_bytes(states.bytes(), 'n');
    set_value("OFF", "y");
    set_value("LIST", "blue");
    display();
    EXPECT_EQ(ask("OFF", BM_GETCHECK), BST_CHECKED);
    EXPECT_EQ(ask("LIST", LB_GETCURSEL), 2);
}

TEST_F(ShowField, TheDefaultButtonLooksPushedUnlessAnotherHasTheCursor) {
    panel().entry("NAME").length(5);
    panel().button("Cancel", key::escape);
    panel().button("OK", key::enter).with(field_def::default_button);
    std::vector<std::string> pushed;
    // Adds the name of each button that looks pushed, so two at once, or none, would change the
    // length of the list and fail the comparison.
    const auto look = [&] {
        for (const char* name : {"Cancel", "OK"})
            if (ask(name, BM_GETSTATE) & BST_PUSHED) pushed.emplace_back(name);
    };
    // The cursor goes from NAME to Cancel, to OK and round to NAME again. OK looks pushed at the
    // first, third and fourth look, Cancel at the second.
    user().does(look).presses(tab).does(look).presses(tab).does(look).presses(tab).does(look).presses(enter);
    converse();
    EXPECT_EQ(pushed, (std::vector<std::string>{"OK", "Cancel", "OK", "OK"}));
}

TEST_F(ShowField, APictureCheckBoxTogglesWithEachClick) {
    panel().entry("FIRST").length(2);
    FieldBuilder& box =
        panel().add_field(ControlKind::image, "BOX").size(8, 2).values("y", "n").initial("        Paid");
    box.with(field_def::type, FieldType::bitmap_check_box).with(field_def::spec_fmt, SpecialFormat::button_text);
    // The second click starts from the value that the first one left, so "y" has to turn into "n".
    // Leaving by Escape still keeps the value.
    for (const char* value : {"y", "n"}) {
        user().clicks(on("BOX")).presses(escape);
        converse();
        EXPECT_EQ(value_of("BOX"), value);
    }
}

TEST_F(ShowField, ListsTheFilesOfAPathOnceAndTheLinesOfAFile) {
    write_file("data\\a.txt", "first\r\nsecond\n" + std::string(600, 'x') + "\n");
    write_file("data\\b.dat", "");
    generated_list("FILES", "FILELIST", 40);
    generated_list("LINES", "TEXTLIST=data\\a.txt", 20).at(10, 2);
    generated_list("FOLDERS", "DIRLIST", 5).at(10, 30);
    set_value("FILES", "data/*.txt");
    set_value("LINES", "second");
    display();
    EXPECT_EQ(ask("FILES", LB_GETCOUNT), 1);
    // A line longer than the reader takes at once goes on in the next item.
    EXPECT_EQ(ask("LINES", LB_GETCOUNT), 4);
    EXPECT_EQ(ask("LINES", LB_GETCURSEL), 1);
    EXPECT_EQ(value_of("FOLDERS"), test_folder().substr(0, 5));

    // The new file matches the pattern, but the path has not changed, so the list is not read
    // again and stays at one item.
    write_file("data\\c.txt", "");
    display();
    EXPECT_EQ(ask("FILES", LB_GETCOUNT), 1);
    // A changed path is read again. A plain file name lists its whole folder, which now holds
    // three files.
    set_value("FILES", "data/b.dat");
    display();
    EXPECT_EQ(ask("FILES", LB_GETCOUNT), 3);
}

// A value longer than an entry is a list of items only in a list of the definition's own items.
TEST_F(ShowField, AListOfFontsIsFilledWithFontsWhateverItsValueHolds) {
    generated_list("FONTS", "FONTLIST", 40);
    set_value("FONTS", "Arial");
    display();
    // Two entries of 20 would fit in the 40 bytes of the value, so more than two items can't have
    // come from splitting it.
    EXPECT_GT(ask("FONTS", LB_GETCOUNT), 2);
}

TEST_F(ShowField, AFolderListGoesOnListingAPathThatItsValueIsTooShortFor) {
    write_file("sub\\a.txt", "");
    generated_list("FOLDERS", "DIRLIST", 5);
    // The second round is the one that matters: by then the value holds just five characters of
    // the path, and listing by those would lose the subfolder.
    for (int display_count = 1; display_count <= 2; ++display_count) {
        display();
        EXPECT_EQ(value_of("FOLDERS"), test_folder().substr(0, 5));
        EXPECT_NE(SendMessageA(control("FOLDERS"), LB_FINDSTRINGEXACT, -1, reinterpret_cast<LPARAM>("[sub]")), LB_ERR)
            << display_count;
    }
}

TEST_F(ShowField, AScrollBarTakesItsPositionFromTheProgramsDigits) {
    panel().scroll_bar("BAR").length(7).size(2, 6);
    display();
    EXPECT_EQ(value_of("BAR"), "0000000");
    set_value("BAR", "0000042");
    display();
    EXPECT_EQ(GetScrollPos(control("BAR"), SB_CTL), 42);

    // A greyed bar is not moved; it takes the position when it is in use again.
    type_area()[0] = 'g';
    set_value("BAR", "0000050");
    display();
    type_area()[0] = 0;
    display();
    EXPECT_EQ(GetScrollPos(control("BAR"), SB_CTL), 50);
}

// Such a field is redrawn only when its value changes, so a scroll that brings another row into
// the same control has to count as a change.
TEST_F(ShowField, AWindowedStaticInATableFollowsTheScroll) {
    panel().entry("ROW").at(2, 2).length(1).size(4, 2).with(field_def::windowed_static);
    panel().entry("INPUT").at(2, 8).length(1).size(4, 2);
    panel().repeat({"ROW", "INPUT"}, 3, 1);
    // Each row is one byte of ROW and one of INPUT, so the blanks are empty inputs. With one row
    // on screen, the first arrow down already scrolls.
    copy_padded(field_area(), "a b c ");
    user().presses(down_arrow).does([&] { EXPECT_EQ(text_of(control("ROW")), "b"); });
    user().presses(up_arrow).presses(enter);
    converse();
    EXPECT_EQ(text_of(control("ROW")), "a");
}

} // namespace
} // namespace wyn::test
