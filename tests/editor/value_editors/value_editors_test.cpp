/*
 * Opens the editors that belong to rows of the property grid, types into them and checks the value
 * that ends up in the panel, group or field. The steps are queued first: the fixture's helpers
 * click the item, move to the grid with Escape, go down to the labelled row and press Enter, and
 * the keys after that go to the editor. edit() then runs them all, and the checks after it compare
 * the stored form, with its padding, widths and separators.
 */
#include "core/panels/current.h"
#include "core/text/text.h"
#include "tests/editor/value_editors/row_editor_test.h"

namespace wyn::test {
namespace {

using editor::session;
using ValueEditors = RowEditorTest;

TEST_F(ValueEditors, AssignACursorKeyAndKeepTheHiddenSlots) {
    std::vector<int> keys(25, 0);
    // The last slot set here is one that the editor does not show; it has to come through the
    // change of the first two.
    keys[19] = key::f9;
    panel().with(panel_def::curs_keys, words(keys));
    opens_panel_property("Cursor keys").presses(function_key(5));
    // Home and Shift+End select what the row holds, so that the typed code replaces it instead of
    // being added to it.
    user().clicks(on_field("$propcur", 2, 2)).presses(home).presses(shift + end_key).types("321").presses(enter);
    edit();
    EXPECT_EQ(session.panel_settings.curs_keys[0], key::f5);
    EXPECT_EQ(session.panel_settings.curs_keys[1], key::f7);
    EXPECT_EQ(session.panel_settings.curs_keys[19], key::f9);
}

// 321 and 322 are the codes of F7 and F8.
TEST_F(ValueEditors, AKeyPressedInARowTakesItAndACodeTypedInARowLeftByAClickStays) {
    // In the first row 321 is typed and then F6 pressed, and the key wins. In the second, 322 is
    // typed and the row left by a click, so the code counts and gives F8. F5 pressed in the third
    // must not reach back to the second.
    opens_panel_property("Cursor keys").presses(home).presses(shift + end_key).types("321").presses(function_key(6));
    user().clicks(on_field("$propcur", 2, 2)).presses(home).presses(shift + end_key).types("322");
    user().clicks(on_field("$propcur", 2, 3)).presses(function_key(5)).presses(enter);
    edit();
    EXPECT_EQ(session.panel_settings.curs_keys[0], key::f6);
    EXPECT_EQ(session.panel_settings.curs_keys[1], key::f8);
    EXPECT_EQ(session.panel_settings.curs_keys[2], key::f5);
}

TEST_F(ValueEditors, AddAndRemoveControlKeys) {
    // A 0 takes the first key out and the others close up. Escape, which no step enters, was there
    // before and moves to the front, followed by the keys pressed in rows 3 and 4.
    opens_panel_property("Control keys").types("0").clicks(on_field("$propctr", 1, 3)).presses(function_key(5));
    user().clicks(on_field("$propctr", 1, 4)).presses(function_key(6)).presses(enter);
    edit();
    EXPECT_EQ(edited_panel()[panel_def::ctrl_keys], words({key::escape, key::f5, key::f6}));
}

TEST_F(ValueEditors, KeepTheItemsOfAListThatWereNotShown) {
    std::vector<std::string_view> entries(700, "abcd");
    entries.back() = "last";
    panel().list_box("ITEM", entries).at(1, 2);
    // Four deletions empty the first line and the fifth removes its line break, leaving 699 items.
    // The x then makes the next line "xabcd", which is cut to the item width of 4 as "xabc".
    opens_field_property("Value").presses(ctrl + home).presses(del, 5).types("x").presses(escape);
    edit();
    const std::string_view items = item()[field_def::initial_val];
    EXPECT_EQ(items.size(), 699u * 4);
    EXPECT_EQ(item()[field_def::max_len], 699 * 4) << "the library counts a list's entries by it";
    EXPECT_EQ(items.substr(0, 12), "xabcabcdabcd");
    EXPECT_TRUE(items.ends_with("last"));
}

// Items of no width would show as empty lines, and a change would keep none of them.
TEST_F(ValueEditors, ShowEachCharacterOfAListWithoutAnItemWidthAsAnItem) {
    panel().list_box("ITEM", {"ab", "cd"}).at(1, 2);
    store(panel());
    // Only a file written elsewhere holds such a list: SET-FIELD-DEF gives it a width of 1.
    store_in_user_file([] {
        if (call_named(Function::read_panel, "MAIN") != rc::ok) return rc::not_found;
        field_named(current.panel, "ITEM").set(field_def::item_len, 0);
        // The result of writing is kept while the window is closed, so that the caller learns
        // whether the write succeeded.
        const ReturnCode written = call(Function::write_panel);
        call(Function::close_window);
        return written;
    });
    call_block().set(editor_call::panel_name, panel().name());
    // The four characters show as four lines, and the e typed at the very end becomes a fifth
    // item.
    opens_field_property("Value").presses(ctrl + end_key).types("e").presses(escape);
    edit_new_panel();
    EXPECT_EQ(item()[field_def::initial_val], "abcde");
}

TEST_F(ValueEditors, EditATextOfSeveralLines) {
    panel().entry("ITEM").at(1, 2).size(20, 3).length(100).with(field_def::curs_skip, Usage::multi_line);
    // Enter starts a new line in this editor, so it takes Escape to close it, and that keeps the
    // text.
    opens_field_property("Value").types("one").presses(enter).types("two").presses(escape);
    edit();
    EXPECT_EQ(item()[field_def::initial_val], "one\r\ntwo");
}

TEST_F(ValueEditors, StoreDiscreteValuesInTheFieldsFormat) {
    panel().entry("ITEM").at(1, 2).picture("Z9.9").with(field_def::disc_vals, "015020");
    // Under Z9.9 a value is stored as three digits without the point: 015 is 1.5 and 020 is 2.0.
    // Delete empties the first row, 7 in the third becomes 070 and 12.5 in the fourth 125; the
    // emptied row leaves no gap.
    opens_field_property("Discrete values").presses(del).presses(down_arrow, 2).types("7").presses(down_arrow);
    user().types("12.5").presses(enter);
    edit();
    EXPECT_EQ(item()[field_def::disc_vals], "020070125");
}

TEST_F(ValueEditors, KeepADiscreteValueLongerThanItsRowUnlessItIsRetyped) {
    // 10 + 20 + 10 characters make exactly the 40 of the picture. The dashes in the middle and the
    // different end would show if the value were cut to its row.
    const std::string long_value = "abcdefghij" + std::string(20, '-') + "klmnopqrst";
    panel().entry("ITEM").at(1, 2).picture("X(40)").with(field_def::disc_vals, long_value);
    opens_field_property("Discrete values").presses(down_arrow).types("b").presses(enter);
    edit();
    EXPECT_EQ(item()[field_def::disc_vals], long_value + padded("b", 40));
}

TEST_F(ValueEditors, SetAndRemoveARange) {
    panel().entry("ITEM").at(1, 2).picture("ZZ9");
    opens_field_property("Range").types("5").presses(tab).types("120").presses(enter);
    // Both limits are stored at the picture's three digits, 5 as 005. The check is a step because
    // the same run goes on to clear them.
    user().does([] { EXPECT_EQ(item()[field_def::range_vals], "005120"); });
    // Enter opens the editor again on the row that is still selected; with both limits empty the
    // range is gone altogether.
    user().presses(enter).presses(del).presses(tab).presses(del).presses(enter);
    edit();
    EXPECT_EQ(item()[field_def::range_vals], "");
}

TEST_F(ValueEditors, ChangeOneValueOfTheUserData) {
    const std::string long_value(40, 'd');
    panel().with(panel_def::program_info_in_field_data);
    // A program may keep more values than the list has labels for.
    panel().entry("ITEM").at(1, 2).with(field_def::user_data, long_value + std::string(11, '~') + "more~");
    opens_field_property("User data").presses(down_arrow).types("p").presses(enter);
    edit();
    EXPECT_EQ(item()[field_def::user_data], long_value + "~p~~~~~~~~~~more~");
}

TEST_F(ValueEditors, GiveARepeatGroupItsValues) {
    panel().custom("ITEM").at(1, 2).size(10);
    panel().repeat({"ITEM"}, 2, 2).size(20, 2);
    // The field covers columns 2 to 11, so a click at column 18 meets the group and not the field
    // in it.
    opens(in_editor(1, 18), editor::repeat_properties(false), "Values");
    user().presses(ctrl + home).types("a").presses(down_arrow).types("bcd").presses(escape);
    edit();
    // After the leading 1 come the count of values, 2, and their common width, 3; "a" is padded to
    // that width.
    EXPECT_EQ(trimmed(as_text(edited_panel().repeat(1).part(Part::variable))), words({1, 2, 3}) + "a  bcd~");
}

} // namespace
} // namespace wyn::test
