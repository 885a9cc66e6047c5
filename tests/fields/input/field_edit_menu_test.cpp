/*
 * Drives the menu that a right click opens on a field of the custom kind, and checks the commands
 * it offers and what they do to the clipboard and the data area. A test chooses one of two
 * configurations, defines fields, fills the area and queues the user's clicks and mnemonics.
 * Nothing happens until finish() runs the conversation, so the clipboard and the data can be
 * checked after it. Several rounds can follow each other in one test, with the data and clipboard
 * carried over from one to the next.
 */
#include "tests/support/library_test.h"
#include "windows/desktop/clipboard.h"

namespace wyn::test {
namespace {

class FieldEditMenu : public LibraryTest {
protected:
    FieldEditMenu() { reserve_shared_services(); }

    // Two options switch the menu on, and each gives it other commands.
    static void use_standard_mode() { configure("IBM", "4"); }
    static void use_custom_copy_mode() { configure("CUS", "1"); }

    // The mnemonic is the letter behind the ampersand in the item's text, such as t for Cu&t. It
    // returns the user so that more steps can be queued.
    User& chooses(std::string_view mnemonic, std::string_view field, int occurrence = 1) {
        return user().clicks(on(field, occurrence), Button::right).types(mnemonic);
    }

    void expect_menu(std::string_view field, std::string expected) {
        // The lambda copies the expected text because it runs during a later converse(), when the
        // parameters of this function are gone.
        user().clicks(on(field), Button::right).does([=] {
            // #32768 is the window class of Windows menus. The open menu is a window, which gives
            // its handle when sent MN_GETHMENU.
            const auto menu = reinterpret_cast<HMENU>(SendMessageA(FindWindowA("#32768", nullptr), MN_GETHMENU, 0, 0));
            std::string items;
            for (int position = 0; position < GetMenuItemCount(menu); ++position) {
                char text[40];
                GetMenuStringA(menu, position, text, sizeof text, MF_BYPOSITION);
                // An item that is greyed gets a leading exclamation mark, so one string shows
                // text, order and state together.
                items += std::string{GetMenuState(menu, position, MF_BYPOSITION) & MF_GRAYED ? "!" : ""} + text + ";";
            }
            EXPECT_EQ(items, expected);
        });
        // Closes the menu without choosing a command.
        user().presses(escape);
    }

    void finish() {
        user().presses(enter);
        EXPECT_EQ(converse(), key::enter);
    }

    void add_column(int rows, int visible_rows) {
        panel().custom("ITEM").at(1, 1).length(4);
        panel().repeat({"ITEM"}, rows, visible_rows);
    }
};

TEST_F(FieldEditMenu, OffersWhatSuitsTheField) {
    use_standard_mode();
    add_column(4, 2);
    panel().custom("A").at(8, 1).length(4).size(4);
    panel().custom("B").at(8, 5).length(4).size(4);
    // A repeating field gets commands for its column. A and B touch, columns 1 to 4 and 5 to 8, so
    // their menu offers the group instead.
    expect_menu("ITEM", "&Copy;&Paste;Copy &repeat column;Cop&y repeat;Pa&ste repeat;");
    expect_menu("A", "&Copy;!&Paste;C&opy group;!P&aste group;");
    finish();
}

TEST_F(FieldEditMenu, CutsAndPastesTheFieldBeingEdited) {
    use_custom_copy_mode();
    panel().custom("NAME").length(6);
    panel().custom("NEXT").length(2);
    copy_padded(field_area(), "Ada   zz");
    chooses("t", "NAME");
    finish();
    // Cut takes the full field length, trailing blanks included, and leaves the field blank.
    EXPECT_EQ(clipboard_text(), "Ada   ");
    EXPECT_EQ(value_of("NAME"), "      ");

    put_clipboard_text("a\tb and much more");
    chooses("p", "NAME");
    finish();
    // The tab character becomes a blank and the text is cut to the six bytes of NAME. The zz
    // behind it belongs to NEXT and must stay.
    EXPECT_EQ(as_text(field_area()), "a b anzz");
}

TEST_F(FieldEditMenu, KeepsSecureFieldsSecretAndProtectedOnesUnchanged) {
    use_custom_copy_mode();
    panel().custom("PIN").length(6).with(field_def::output, Protection::secure);
    panel().custom("KEPT").length(4).with(field_def::output, Protection::protect);
    user().types("1234");
    chooses("c", "PIN").presses(tab);
    expect_menu("KEPT", "!Cu&t;&Copy;!&Paste;");
    finish();
    // The copy has a star for each typed character and keeps the two blanks, so the digits do not
    // reach the clipboard.
    EXPECT_EQ(clipboard_text(), "****  ");
}

TEST_F(FieldEditMenu, ARowOfFieldsSurvivesTheRoundTrip) {
    use_standard_mode();
    panel().custom("A").at(1, 1).length(10).size(10);
    panel().custom("B").at(1, 11).picture("99999").size(5);
    panel().custom("C").at(1, 16).length(8).size(8);
    panel().custom("APART").at(1, 30).length(2);
    copy_padded(field_area(), "first     00042third   zz");
    chooses("o", "A");
    finish();
    // A, B and C follow each other without a gap and form the group, 10 + 5 + 8 = 23 characters.
    // APART begins at column 30 and is left out, so its yy also survives the paste.
    EXPECT_EQ(clipboard_text(), "first     00042third   ");

    copy_padded(field_area(), "          00000        yy");
    chooses("a", "A");
    finish();
    EXPECT_EQ(as_text(field_area()), "first     00042third   yy");
}

TEST_F(FieldEditMenu, CopiesAndPastesAColumnBeyondItsVisibleRows) {
    use_custom_copy_mode();
    add_column(5, 2);
    copy_padded(field_area(), "r1  r2  r3  r4  r5  ");
    chooses("r", "ITEM");
    finish();
    EXPECT_EQ(clipboard_text(), "r1  \r\nr2  \r\nr3  \r\nr4  \r\nr5  \r\n");

    put_clipboard_text("one\r\ntwo\r\nthree\r\n");
    // The cursor is put into the second row first; pasting starts there and leaves r1 alone.
    user().clicks(on("ITEM", 2));
    chooses("s", "ITEM", 2);
    finish();
    // Each line fills one row and is cut to four bytes, so three becomes thre. Rows without a line
    // keep their content.
    EXPECT_EQ(as_text(field_area()), "r1  one two threr5  ");

    put_clipboard_text("1\n2\n3\n4\n5\n6\n7\n");
    chooses("s", "ITEM", 2);
    finish();
    // Lines may also end in a bare line feed. Rows 2 to 5 take four of the seven lines, and the
    // rest are dropped.
    EXPECT_EQ(as_text(field_area()), "r1  1   2   3   4   ");
}

TEST_F(FieldEditMenu, PastesRowsAsTheyComeOnAPanelThatIgnoresEdits) {
    use_custom_copy_mode();
    panel().with(panel_def::ignore_edits);
    panel().custom("ITEM").at(1, 1).length(4).with(field_def::justify, Justify::right);
    panel().repeat({"ITEM"}, 3, 3);
    copy_padded(field_area(), "r1  r2  r3  ");
    put_clipboard_text("ab\r\ncd\r\n");
    chooses("s", "ITEM");
    finish();
    // With edits ignored the text is stored from the left, although the field is right-justified;
    // otherwise ab would be stored with its blanks in front.
    EXPECT_EQ(as_text(field_area()), "ab  cd  r3  ");
}

} // namespace
} // namespace wyn::test
