/*
 * Tests a window's menu in its three forms: the record that the library stores, the Windows menu
 * built from it, and the record in a panel file. Most tests define the fixture's menu, change it
 * through library calls, and compare both the visible bar, written out as one line of text, and
 * the list of stored ids. The two are checked apart because they differ: a separator on the bar is
 * stored but not shown, and a window called hidden keeps its old bar while the stored menu
 * changes. Others converse with a simulated user or read the menu back in a second process.
 */
#include "core/panel_file/open_files.h"
#include "core/text/text.h"
#include "tests/support/library_test.h"
#include "windows/menus/menu_item_text.h"

#include <functional>

namespace wyn::test {
namespace {

// "File(Open - *Wrap !Exit)": pop-ups in brackets, "-" a separator, "*" checked, "!" greyed.
std::string outline(HMENU menu) {
    std::string all;
    for (int position = 0; position < GetMenuItemCount(menu); ++position) {
        char text[80] = "";
        GetMenuStringA(menu, position, text, sizeof text, MF_BYPOSITION);
        // For a pop-up the high byte of this state is its number of items, so a pop-up of eight
        // has 0x800 set, the same bit as MF_SEPARATOR. That is why a separator is recognised only
        // where there is no pop-up.
        const UINT state = GetMenuState(menu, position, MF_BYPOSITION);
        const HMENU popup = GetSubMenu(menu, position);
        all += all.empty() ? "" : " ";
        if (!popup && (state & MF_SEPARATOR)) all += "-";
        else all += std::string{state & MF_CHECKED ? "*" : state & MF_GRAYED ? "!" : ""} + text;
        if (popup) all += "(" + outline(popup) + ")";
    }
    return all;
}

RecordBuffer option(int id, int owner, std::string_view text, MenuOptionState state = {}, MenuOptionType type = {}) {
    RecordBuffer record{menu_option::layout};
    record.set(menu_option::id, id);
    record.set(menu_option::ownr_id, owner);
    record.set(menu_option::text, text);
    record.set(menu_option::state, state);
    record.set(menu_option::type, type);
    return record;
}

// Each call starts from a fresh record: with no menu defined, the library returns ok and leaves
// the record as it was, so a reused one would still show the ids of the menu before.
std::vector<int> stored_ids() {
    const RecordBuffer menu{menu_def::layout};
    call(Function::get_menu_def, menu);
    std::vector<int> ids;
    for (int position = 0; position < menu[menu_def::option_cnt]; ++position)
        ids.push_back(menu_def::option(menu, position)[menu_option::id]);
    return ids;
}

// The fixture's menu holds File (10) with Open (11) and Recent (12), which in turn holds A (13),
// then a separator on the bar, then Edit (20) with Cut (21). The separator is given no id here and
// is stored as 900.
class Menus : public LibraryTest {
protected:
    Menus() {
        menu.submenu(10, "File").option(11, "Open").submenu(12, "Recent").option(13, "A").end().end();
        menu.separator().submenu(20, "Edit").option(21, "Cut").end();
    }

    void show() {
        open();
        ASSERT_EQ(menu.define(), rc::ok);
    }
    std::string bar() const { return outline(GetMenu(window_handle())); }

    // Options added here reach the library only with the next define().
    MenuBuilder menu{"MENU"};
};

TEST_F(Menus, SingleChangesReachTheRightItemBehindALeftOutSeparator) {
    show();
    EXPECT_EQ(bar(), "File(Open Recent(A)) Edit(Cut)");
    using enum MenuOptionState;
    // Each change works on the result of those before it, so the order of the rows matters.
    // Setting an unknown id adds the option as the last of its owner, or at the end of the bar if
    // the owner is unknown too, as with 77. For an insertion the second number is instead the
    // option to go in front of: 15 lands before 12. The state `add` makes a second option of id 21
    // rather than changing the first, and deleting a submenu takes its options along.
    const struct {
        Function code;
        RecordBuffer record;
        const char* bar;
    } changes[] = {
        {Function::set_menu_option, option(21, 20, "Cut", checked), "File(Open Recent(A)) Edit(*Cut)"},
        {Function::set_menu_option, option(14, 10, "Exit"), "File(Open Recent(A) Exit) Edit(*Cut)"},
        {Function::insert_menu_option, option(15, 12, "New"), "File(Open New Recent(A) Exit) Edit(*Cut)"},
        {Function::insert_menu_option, option(16, 20, "", normal, MenuOptionType::separator),
         "File(Open New Recent(A) Exit) Edit(*Cut)"},
        {Function::set_menu_option, option(21, 20, "Copy", add), "File(Open New Recent(A) Exit) Edit(*Cut Copy)"},
        {Function::delete_menu_option, option(12, 0, ""), "File(Open New Exit) Edit(*Cut Copy)"},
        {Function::set_menu_option, option(20, 0, "Change", greyed, MenuOptionType::submenu),
         "File(Open New Exit) !Change(*Cut Copy)"},
        {Function::set_menu_option, option(15, 10, "", normal, MenuOptionType::separator),
         "File(Open - Exit) !Change(*Cut Copy)"},
        {Function::set_menu_option, option(15, 10, "Again"), "File(Open Again Exit) !Change(*Cut Copy)"},
        {Function::set_menu_option, option(15, 10, "", normal, MenuOptionType::separator),
         "File(Open - Exit) !Change(*Cut Copy)"},
        {Function::set_menu_option, option(30, 77, "Orphan"), "File(Open - Exit) Change(*Cut Copy) Orphan"},
        {Function::delete_menu_option, option(20, 0, ""), "File(Open - Exit) Orphan"},
    };
    for (const auto& change : changes) {
        EXPECT_EQ(call(change.code, change.record), rc::ok);
        EXPECT_EQ(bar(), change.bar);
    }
    // Both separators of the bar, 900 and 16, are still stored although the bar never showed them.
    // An item's place in the record is thus not its position in the Windows menu.
    EXPECT_EQ(stored_ids(), (std::vector{10, 11, 15, 14, 900, 16, 30}));
}

// Lines are often stored without an id, and the menu bar's own options have an owner of 0.
TEST_F(Menus, ALineWithoutAnIdOwnsNothingThatFollowsIt) {
    MenuBuilder lines{"LINES"};
    lines.submenu(10, "File").option(11, "Open").separator();
    lines.last_option().set(menu_option::id, 0);
    lines.end().separator();
    lines.last_option().set(menu_option::id, 0);
    lines.submenu(20, "Edit").option(21, "Cut").end();
    open();
    ASSERT_EQ(lines.define(), rc::ok);

    // Were the line with id 0 taken for an owner, each option of the bar, whose owner is 0, would
    // count as its child.
    EXPECT_EQ(call(Function::set_menu_option, option(12, 10, "Exit")), rc::ok);
    EXPECT_EQ(bar(), "File(Open - Exit) Edit(Cut)");
    // A deletion, unlike a setting, does match id 0, one line for each call. Edit follows the
    // second of these lines and must survive.
    for (int line = 0; line < 2; ++line) EXPECT_EQ(call(Function::delete_menu_option, option(0, 0, "")), rc::ok);
    EXPECT_EQ(bar(), "File(Open Exit) Edit(Cut)");
    EXPECT_EQ(stored_ids(), (std::vector{10, 11, 12, 20, 21}));
}

TEST_F(Menus, OptionFunctionsFailWithoutAMenuOrAMatch) {
    open();
    // Setting an option adds it if its id is unknown, but only to a menu that exists.
    EXPECT_EQ(call(Function::set_menu_option, option(1, 0, "x")), rc::not_found);
    const RecordBuffer untouched{menu_def::layout};
    untouched.set(menu_def::option_cnt, 5);
    EXPECT_EQ(call(Function::get_menu_def, untouched), rc::ok);
    EXPECT_EQ(untouched[menu_def::option_cnt], 5);
    show();
    // Id 0 is refused even though there is now a menu: it neither finds a line nor adds one.
    EXPECT_EQ(call(Function::set_menu_option, option(0, 10, "x")), rc::not_found);
    for (const Function code : {Function::get_menu_option, Function::insert_menu_option, Function::delete_menu_option})
        EXPECT_EQ(call(code, option(98, 99, "x")), rc::not_found);
}

TEST_F(Menus, DefiningAgainReplacesTheItemsAndClearingRemovesThem) {
    show();
    menu.option(30, "Help").define();
    EXPECT_EQ(bar(), "File(Open Recent(A)) Edit(Cut) Help");
    EXPECT_EQ(call(Function::clear_menu), rc::ok);
    EXPECT_EQ(GetMenu(window_handle()), nullptr);
    EXPECT_TRUE(stored_ids().empty());
}

// The program has said the window is not on the screen; its Windows window and menu bar are left standing.
TEST_F(Menus, AWindowCalledHiddenKeepsItsMenuBarAsItWas) {
    show();
    // The handle is fetched before the window is called hidden, and the later comparisons use this
    // same one.
    const HWND handle = window_handle();
    const RecordBuffer window{window_def::layout};
    call(Function::get_window_def, window);
    window.set(window_def::hide_sw, ShowState::no_window);
    ASSERT_EQ(call(Function::set_window_def, window), rc::ok);
    const std::string before = outline(GetMenu(handle));

    menu.option(30, "Help").define();
    EXPECT_EQ(call(Function::set_menu_option, option(21, 20, "Copy")), rc::ok);
    EXPECT_EQ(call(Function::insert_menu_option, option(15, 11, "New")), rc::ok);
    EXPECT_EQ(call(Function::delete_menu_option, option(12, 0, "")), rc::ok);
    EXPECT_EQ(outline(GetMenu(handle)), before);
    // Option 15 went in front of 11, and 12 took its child 13 along: the stored menu follows each
    // change that the bar does not show.
    EXPECT_EQ(stored_ids(), (std::vector{10, 15, 11, 900, 20, 21, 30}));
    EXPECT_EQ(call(Function::clear_menu), rc::ok);
    EXPECT_EQ(outline(GetMenu(handle)), before);
}

// A program that made another panel current finds the window's own panel current again after a change of the
// menu; one that only asks about the menu keeps its panel.
TEST_F(Menus, AChangeOfTheMenuMakesTheWindowsOwnPanelCurrentAgain) {
    panel().entry("ONE");
    show();
    PanelBuilder side{"SIDE"};
    side.entry("A");
    side.entry("B");
    ASSERT_EQ(side.define(), rc::ok);
    // Asking for a panel by name makes it current. The tab count then tells which one is: 1 for
    // MAIN, 2 for SIDE, the panel defined last.
    const auto take_up_main = [] {
        const RecordBuffer asked{panel_def::layout};
        asked.set(panel_def::name, "MAIN");
        ASSERT_EQ(call(Function::get_panel_def, asked), rc::ok);
        ASSERT_EQ(call(Function::get_tab_count), 1);
    };
    // The rows run in order: the deletion of 15 needs the insertion before it. A call that finds
    // no option changes nothing and so leaves MAIN current, just as a query does.
    const struct {
        const char* what;
        std::function<ReturnCode()> run;
        ReturnCode result;
        int tab_count_after;
    } calls[] = {
        {"set option", [] { return call(Function::set_menu_option, option(21, 20, "Copy")); }, rc::ok, 2},
        {"insert option", [] { return call(Function::insert_menu_option, option(15, 11, "New")); }, rc::ok, 2},
        {"delete option", [] { return call(Function::delete_menu_option, option(15, 0, "")); }, rc::ok, 2},
        {"define", [this] { return menu.define(); }, rc::ok, 2},
        {"read", [] { return call_named(Function::read_menu, "MENU"); }, rc::ok, 2},
        {"get option", [] { return call(Function::get_menu_option, option(21, 0, "")); }, rc::ok, 1},
        {"no such option", [] { return call(Function::delete_menu_option, option(98, 0, "")); }, rc::not_found, 1},
        {"clear", [] { return call(Function::clear_menu); }, rc::ok, 2},
    };
    for (const auto& one : calls) {
        take_up_main();
        EXPECT_EQ(one.run(), one.result) << one.what;
        EXPECT_EQ(call(Function::get_tab_count), one.tab_count_after) << one.what;
    }
}

TEST_F(Menus, FindsAnOptionByItsName) {
    RecordBuffer named{menu_def::layout};
    named.set(menu_def::name_len, 8);
    named.set(menu_def::optv_len, 38);
    named.set(menu_def::option_cnt, 3);
    menu_def::option(named, 1).set(menu_option::id, 5);
    // SAVEALL stands before SAVE, so a search that compared only the first four letters would stop
    // at id 5.
    menu_def::option(named, 1).set(menu_option::name, "SAVEALL");
    menu_def::option(named, 2).set(menu_option::id, 6);
    menu_def::option(named, 2).set(menu_option::name, "SAVE");
    open_hidden_window();
    call(Function::set_menu_def, named);

    const RecordBuffer request{menu_option::layout};
    request.set(menu_option::name, "SAVE");
    EXPECT_EQ(call(Function::get_menu_option, request), rc::ok);
    EXPECT_EQ(request[menu_option::id], 6);

    // Options of the copy file's layout have no names, and a line without an id is not what was asked for.
    MenuBuilder unnamed{"UNNAMED"};
    unnamed.option(5, "Save").separator();
    unnamed.last_option().set(menu_option::id, 0);
    ASSERT_EQ(unnamed.define(), rc::ok);
    const RecordBuffer by_name{menu_option::layout};
    // The request's id stays 0, like that of the separator, so a search that fell back on the id
    // would find that line.
    by_name.set(menu_option::name, "SAVE");
    EXPECT_EQ(call(Function::get_menu_option, by_name), rc::not_found);
}

TEST_F(Menus, GivesBackEveryOptionThatFitsAndNoMore) {
    MenuBuilder full{"FULL"};
    for (int id = 1; id <= 101; ++id) full.option(id, "x");
    open_hidden_window();
    full.define();

    // The standard record has room for 100 options and the menu has 101. The last must be left
    // out, not written behind the record.
    const Guarded hundred{RecordBuffer{menu_def::layout}.all_bytes()};
    call(Function::get_menu_def, hundred.address());
    EXPECT_EQ(menu_def::option(RecordView::of(hundred.address()), 99)[menu_option::id], 100);

    // Without an option layout of its own, a record takes the stored one. This one is longer than 32767.
    std::vector<uint8_t> large(65520);
    // The room for options, 65480 bytes, would be negative as a signed word, so the lens are
    // stored unsigned.
    store<std::array<uint16_t, 4>>(large, 2, {18, 2, 18, 65480});
    call(Function::get_menu_def, large.data());
    const RecordView whole = RecordView::of(large.data());
    // The length comes back as what the options really take, 101 of 38 bytes each, not as the room
    // that was offered.
    EXPECT_EQ(whole[record_head::var_len], 101 * 38);
    EXPECT_EQ(menu_def::option(whole, 100)[menu_option::id], 101);
}

TEST_F(Menus, IsStoredByteForByteAndReadByAnotherProcess) {
    // Both processes run this test body. The second one takes this branch, reads what the first
    // has written, and finds that it cannot write to the file it opened.
    if (process_role() == "reader") {
        open_file("app.pan");
        EXPECT_EQ(call_named(Function::read_menu, "MENU"), rc::ok);
        EXPECT_EQ(stored_ids(), (std::vector{10, 11, 12, 13, 900, 20, 21}));
        EXPECT_EQ(call(Function::write_menu), rc::cannot);
        return;
    }
    create_file("app.pan");
    MenuBuilder{"ONE"}.option(7, "Go", key::f2).write();
    // The first word is the whole length: 26 bytes of words, 8 of name, 18 of words, 30 of text
    // and 16 zeros make 98. The third word is 4 less. An option takes 6 + 2 + 30 = 38 bytes.
    const std::string expected = words({98, -1, 94, 18, 2, 18, 38, 6, 2, 30, 0, 30, 1}) + "ONE     " +
                                 words({1, 0, 0, 0, 0, 7, 0, key::f2, 0}) + padded("Go", 30) + std::string(16, '\0');
    EXPECT_EQ(as_text(read_record("ONE")), expected);
    menu.write();
    call(Function::close_file);
    EXPECT_TRUE(OtherProcess{"reader"}.passes());
}

TEST_F(Menus, APanelIsNeverTakenForAMenu) {
    create_file("app.pan");
    PanelBuilder{"STORED"}.write();
    open();
    EXPECT_EQ(call_named(Function::read_menu, "STORED"), rc::not_found);
    EXPECT_EQ(call_named(Function::read_menu, "MAIN"), rc::not_found);
    // A menu cannot take the name of a panel that the program has defined, and the refused attempt
    // leaves that panel usable.
    EXPECT_EQ(MenuBuilder{"MAIN"}.option(1, "x").define(), rc::not_found);
    EXPECT_EQ(call_named(Function::activate_panel, "MAIN"), rc::ok);
}

TEST_F(Menus, ReadsAMenuThatTheProgramHoldsButNoPanel) {
    create_file("app.pan");
    MenuBuilder{"HELD"}.option(7, "Go").write();
    PanelBuilder{"FORM"}.write();
    for (const char* name : {"HELD    ", "FORM    "}) {
        // The buffer lasts only for the call below, so the later read depends on what the library
        // has kept of it.
        const std::string items = words({0}) + name + std::string{as_text(read_record(name))} + words({0}) + '\xFF';
        ASSERT_EQ(call(Function::set_record, Guarded{items}.address()), rc::ok);
    }
    // With the file closed, the menu can come only from the records handed over above.
    call(Function::close_file);
    open_hidden_window();
    EXPECT_EQ(call_named(Function::read_menu, "HELD"), rc::ok);
    EXPECT_EQ(stored_ids(), (std::vector{7}));
    EXPECT_EQ(call_named(Function::read_menu, "FORM"), rc::not_found);
}

TEST_F(Menus, AChoiceOrItsAcceleratorReturnsTheOption) {
    panel().entry("NAME");
    open();
    MenuBuilder keyed{"KEYED"};
    // A tilde marks the letter that chooses an option, so Alt+F and then "o" choose Open.
    keyed.submenu(10, "~File").option(11, "~Open").option(12, "Grey", key::f3);
    keyed.last_option().set(menu_option::state, MenuOptionState::greyed);
    keyed.option(13, "Save  F4", key::f4).define();

    user().presses(alt + 'F').types("o");
    EXPECT_EQ(converse(), key::menu);
    EXPECT_EQ(data()[converse_data::menu_id], 11);
    // F3 belongs to a greyed option and does not end the converse; F4 does. It too is reported as
    // a menu choice with the option's id, not as a function key.
    user().presses(function_key(3)).presses(function_key(4));
    EXPECT_EQ(converse(), key::menu);
    EXPECT_EQ(data()[converse_data::menu_id], 13);
}

// The window's switch tells the key classifier to look for menu keys.
TEST_F(Menus, AnOptionWithAKeyMarksTheWindowWheneverItIsBuiltOrChanged) {
    const auto marked = [] {
        const RecordBuffer window{window_def::layout};
        call(Function::get_window_def, window);
        return window[window_def::has_menu_accelerators];
    };
    const auto unmark = [] {
        const RecordBuffer window{window_def::layout};
        call(Function::get_window_def, window);
        window.set(window_def::has_menu_accelerators, false);
        ASSERT_EQ(call(Function::set_window_def, window), rc::ok);
    };
    show();
    EXPECT_FALSE(marked());
    menu.option(30, "Save", key::f4).define();
    EXPECT_TRUE(marked());

    // With the switch cleared by hand, the next check shows that the deletion itself sets it
    // again, although option 30 was the only one with a key. Clearing the menu is what turns it
    // off.
    unmark();
    EXPECT_EQ(call(Function::delete_menu_option, option(30, 0, "")), rc::ok);
    EXPECT_TRUE(marked());
    EXPECT_EQ(call(Function::clear_menu), rc::ok);
    EXPECT_FALSE(marked());
}

TEST_F(Menus, APopUpMenuKeepsItsSeparatorsAndReportsNoChoiceAsClose) {
    create_file("app.pan");
    MenuBuilder{"POPUP"}.option(1, "~One").separator().option(2, "~Two").write();
    Conversation owner{"OWNER"};
    owner.display();
    window_record().set(window_def::ownr_id, 1);
    window_record().set(window_def::hide_sw, ShowState::popup_menu);
    window_record().set(window_def::menu_rows, window_def::has_menu);
    window_record().set(window_def::menu_name, "POPUP");
    open();
    const RecordBuffer window{window_def::layout};
    call(Function::get_window_def, window);
    // Unlike the bar, a pop-up shows its separator. The window's record holds the menu's handle as
    // a number, hence the cast.
    EXPECT_EQ(outline(reinterpret_cast<HMENU>(window[window_def::menu_handle])), "&One - &Two");

    user().types("t");
    EXPECT_EQ(converse(), key::menu);
    EXPECT_EQ(data()[converse_data::menu_id], 2);
    call_named(Function::read_menu, "POPUP");
    user().presses(escape);
    EXPECT_EQ(converse(), key::close);
}

TEST_F(Menus, ReadsRightToLeftUnlessTheOtherKeyOverrules) {
    const auto is_right_to_left = [this] {
        // Zeroed first, so that a failed query reads as left to right. Windows also requires
        // cbSize to be set before the call. Looking at the first item is enough, since this flag
        // covers the items after it as well.
        MENUITEMINFOA item{};
        item.cbSize = sizeof item;
        item.fMask = MIIM_FTYPE;
        GetMenuItemInfoA(GetMenu(window_handle()), 0, TRUE, &item);
        return (item.fType & MFT_RIGHTJUSTIFY) != 0;
    };
    configure("RTL", "1");
    show();
    EXPECT_TRUE(is_right_to_left());
    // Changing the first option keeps the order of the whole bar.
    call(Function::set_menu_option, option(10, 0, "Files", MenuOptionState::greyed, MenuOptionType::submenu));
    EXPECT_EQ(bar(), "!Files(Open Recent(A)) Edit(Cut)");
    EXPECT_TRUE(is_right_to_left());
    // RTL is still "1" at this point, so the change of order comes from LTR alone. The menu is
    // shown again to be built with it.
    configure("LTR", "0");
    show();
    EXPECT_FALSE(is_right_to_left());
}

TEST(MenuItemText, MarksMnemonicsAndSetsKeyNamesApart) {
    // An ampersand before a letter stays a mnemonic, while one before a blank or at the end is
    // doubled so that Windows shows it. Only with an accelerator is the last word set apart by a
    // tab; without one, the double blank in "Save as  new" splits nothing.
    const std::tuple<const char*, bool, const char*> cases[] = {
        {"  ~Open   ", false, "&Open"},          {"Cut & &Paste &", false, "Cut && &Paste &&"},
        {"Find... F3", true, "Find...\tF3"},     {"Save    F2", true, "Save \tF2"},
        {"Save as  new", false, "Save as  new"},
    };
    for (const auto& [text, has_accelerator, item] : cases) EXPECT_EQ(menu_item_text(text, has_accelerator), item);
}

} // namespace
} // namespace wyn::test
