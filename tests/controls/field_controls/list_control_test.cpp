/*
 * Checks what list boxes and combo boxes hold, show and give back, by comparing a field's value
 * with the items and selection Windows reports for its control. A value is a row of slots of one
 * item length, which is why short items turn up with trailing blanks. The fixture supplies both
 * directions: one group of helpers reads items or selections through window messages or library
 * calls, the other builds requests that append to or replace the value. Those calls work on copies
 * of the field's record or on property records. As elsewhere in these suites, scripted steps run
 * inside converse.
 */
#include "tests/support/library_test.h"
#include "tests/support/looks.h"
#include "wyn/records/property.h"

namespace wyn::test {
namespace {

using Items = std::vector<std::string>;

class ListControl : public LibraryTest {
protected:
    Items items_of(std::string_view field) {
        const HWND list = control(field);
        // List boxes and combo boxes answer different messages, so the field's record decides
        // which pair to send. The text buffer is zeroed and must hold the item with its
        // terminator, so this suits items below 1000 bytes.
        const bool combo = panel().field(field).record()[field_def::ctrl_type] == ControlKind::combo_box;
        Items items(SendMessageA(list, combo ? CB_GETCOUNT : LB_GETCOUNT, 0, 0));
        for (size_t i = 0; i < items.size(); ++i) {
            std::array<char, 1000> text{};
            SendMessageA(list, combo ? CB_GETLBTEXT : LB_GETTEXT, i, reinterpret_cast<LPARAM>(text.data()));
            items[i] = text.data();
        }
        return items;
    }

    RecordBuffer request_for(std::string_view field, std::string_view value) {
        // The request is a copy, so changing its value leaves the field's definition in the panel
        // alone.
        RecordBuffer request = panel().field(field).record();
        request.assign(field_def::initial_val, value);
        return request;
    }

    // GET-PROPERTY of the items, with room for so many bytes.
    std::string items_property(std::string_view field, int room) {
        RecordBuffer request = value_property(field, "  ", "FVC0000000000");
        // The length word carries the room on the way in and the bytes used on the way out. The
        // room is the tail of the record, so the items start that many bytes before its end: with
        // room for 11 and 8 filled, the first 8 of the last 11 bytes are returned.
        request.set(property::var_len_l, room);
        request.resize_tail(room);
        const Guarded record{request.all_bytes()};
        EXPECT_EQ(call(Function::get_property, record.address()), rc::ok);
        const size_t filled = property::view(record.address())[property::var_len_l];
        return std::string{record.text().substr(record.text().size() - room, filled)};
    }

    // GET-FIELD-DATA with room for so many bytes.
    std::string selection_of(std::string_view field, size_t room) {
        // Question marks fill the room beforehand, so bytes the call should have written but did
        // not would show up in the result.
        const RecordBuffer request = request_for(field, std::string(room, '?'));
        EXPECT_EQ(call(Function::get_field_data, request), rc::ok);
        return std::string{request[field_def::initial_val]};
    }

    // The property that is the field's value.
    RecordBuffer value_property(std::string_view field, std::string_view value, const char* key) {
        RecordBuffer record{property::layout};
        record.resize(Part::variable, value.size());
        copy_padded(record.part(Part::variable), value);
        record.set(property::id, id_of(field));
        record.set(property::key, key);
        return record;
    }

    void append_item(std::string_view field, std::string_view item) {
        // The length in the key has ten digits, of which this writes the last, so an item may have
        // nine bytes at most: "bb" gives "FVC0000000002 RA". The closing A is what sets an append
        // apart from the replacement below.
        const std::string key = "FVC000000000" + std::to_string(item.size()) + " RA";
        EXPECT_EQ(call(Function::set_property, value_property(field, item, key.c_str())), rc::ok);
    }

    // The whole of the value, through a changed copy of the field.
    void replace_value(std::string_view field, std::string_view value) {
        const std::string length = std::to_string(value.size());
        // The length is padded to five digits behind five fixed zeros, so six bytes give
        // "FVC0000000006 R ". The value may be up to 99999 bytes long; beyond that the count of
        // zeros would wrap around.
        const std::string key = "FVC00000" + std::string(5 - length.size(), '0') + length + " R ";
        EXPECT_EQ(call(Function::set_property, value_property(field, value, key.c_str())), rc::ok);
    }

    Place on_item(std::string_view field, int index) {
        // The rectangle is asked for when the click happens, because the list does not exist while
        // the script is written. The field's name is captured as a view, so its characters must
        // outlive the script, as literals do.
        return [=, this] {
            RECT item{};
            SendMessageA(control(field), LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&item));
            return on_screen(control(field), {10, (item.top + item.bottom) / 2});
        };
    }
};

TEST_F(ListControl, HoldsThePiecesOfItsValue) {
    panel().list_box("AS-GIVEN", {"pear", "\xFF", "fig"});
    panel()
        .list_box("SORTED", {"pear", "fig"})
        .with(field_def::curs_skip, Usage::standard)
        .with(field_def::bor_type, Border::old_3d);
    panel().combo_box("COMBO", {"pear", "fig"});
    panel().combo_box("SORTED-COMBO", {"pear", "fig"}).with(field_def::curs_skip, Usage::combo_sorted);
    display();
    // The longest item, "pear", makes the slots four bytes wide, so "fig" gains a blank. The lone
    // \xFF comes out as a blank item and keeps its place between the other two.
    EXPECT_EQ(items_of("AS-GIVEN"), (Items{"pear", "    ", "fig "}));
    EXPECT_EQ(items_of("SORTED"), (Items{"fig ", "pear"}));
    EXPECT_EQ(items_of("COMBO"), (Items{"pear", "fig "}));
    EXPECT_EQ(items_of("SORTED-COMBO"), (Items{"fig ", "pear"}));
}

TEST_F(ListControl, SelectsTheProgramsValueAndGivesBackTabColumnsAsBlanks) {
    panel().list_box("LIST", {"A  1", "B   2", "C  3"}).with(field_def::spec_fmt, SpecialFormat::tab_stops);
    set_value("LIST", "C  3");
    user()
        .does([&] { EXPECT_EQ(SendMessageA(control("LIST"), LB_GETCURSEL, 0, 0), 2); })
        .clicks(on_item("LIST", 1))
        .presses(enter);
    converse();
    // The three blanks of "B   2" become a tab for the first pair and one blank for the third. The
    // item is then filled up again to its five characters. The program gets the blanks back, not
    // the tab.
    EXPECT_EQ(items_of("LIST")[1], "B\t 2 ");
    EXPECT_EQ(value_of("LIST"), "B   2");
}

TEST_F(ListControl, TakesItemsOfAnyLength) {
    const std::string item(700, 'x');
    panel().list_box("LIST", {"short", item});
    panel().combo_box("COMBO", {"short", item});
    display();
    SendMessageA(control("LIST"), LB_SETCURSEL, 1, 0);
    EXPECT_EQ(selection_of("LIST", 700), item);
    // A combo box's value starts with a slot for its own text, blank here, so two items of 700
    // need three slots. The 700-byte item also sets the width of the slot for "short".
    EXPECT_EQ(items_property("COMBO", 3 * 700), std::string(700, ' ') + ("short" + std::string(695, ' ')) + item);
}

TEST_F(ListControl, ReadsADirectoryEntryIntoItsSlotAlone) {
    write_file("a-long-folder\\x.txt", "x");
    write_file("sub\\x.txt", "x");
    write_file("-dash\\x.txt", "x");
    panel().list_box("DIRLIST", {"DIRLIST"}).length(200).with(field_def::item_len, 6);
    display();
    // A slot of six bytes gives back five characters of a longer name, so "a-long-folder" comes
    // out as "a-lon". Dashes on both sides mark a drive; "[-dash]" has one in front alone and
    // stays a folder.
    const std::pair<const char*, const char*> cases[] = {
        {"[sub]", "sub"}, {"[a-long-folder]", "a-lon"}, {"[..]", ".."}, {"[-c-]", "c:"}, {"[-dash]", "-dash"}};
    for (const auto& [entry, slot] : cases) {
        // Were the entry missing, the earlier selection would stay and the next check would read
        // the wrong item, hence the assertion.
        ASSERT_NE(SendMessageA(control("DIRLIST"), LB_SELECTSTRING, -1, reinterpret_cast<LPARAM>(entry)), LB_ERR);
        EXPECT_EQ(selection_of("DIRLIST", 200), slot) << entry;
    }
}

TEST_F(ListControl, SetsAndReadsAMultipleSelection) {
    using namespace std::string_view_literals;
    panel().list_box("LIST", {"aa", "bb", "cc"}).with(field_def::curs_skip, Usage::list_multi_unsorted);
    display();
    // Slots are two bytes wide. In "ccaa  bb" the blank slot ends the list, so bb is not selected,
    // and the selection comes back in list order, not in the order asked. Case does not matter, as
    // BBAA shows. Room for 5 holds two whole items. The values with a zero byte need the sv
    // suffix, because a plain string would end there.
    const std::tuple<std::string_view, size_t, const char*> cases[] = {{"ccaa  bb", 6, "aacc"},
                                                                       {"BBAA", 6, "aabb"},
                                                                       {"\0 \xFF "sv, 6, "aabbcc"},
                                                                       {"\0 \xFF "sv, 5, "aabb"},
                                                                       {"\xFF \0 "sv, 6, ""}};
    for (const auto& [value, room, selected] : cases) {
        EXPECT_EQ(call(Function::display_field, request_for("LIST", value)), rc::ok);
        EXPECT_EQ(selection_of("LIST", room), selected);
    }
}

TEST_F(ListControl, ListsFoldersFilesAndFonts) {
    write_file("sub\\inner.txt", "x");
    write_file("outer.txt", "x");
    for (const char* kind : {"DIRLIST", "FILELIST", "FONTLIST"})
        panel().list_box(kind, {kind}).length(200).with(field_def::item_len, 200);
    display();
    const auto holds = [&](const char* list, const char* item) { return std::ranges::count(items_of(list), item) > 0; };
    EXPECT_TRUE(holds("DIRLIST", "[sub]") && holds("DIRLIST", "[-c-]") && !holds("DIRLIST", "outer.txt"));
    // An exact match: neither the folder nor the file inside it may be listed.
    EXPECT_EQ(items_of("FILELIST"), Items{"outer.txt"});
    EXPECT_GT(items_of("FONTLIST").size(), 1u);
    SendMessageA(control("DIRLIST"), LB_SELECTSTRING, 0, reinterpret_cast<LPARAM>("[sub]"));
    EXPECT_EQ(selection_of("DIRLIST", 200).substr(0, 3), "sub");
}

TEST_F(ListControl, GrowsToShowOneItem) {
    panel().list_box("LIST", {"one"}).with(field_def::height, 3);
    display();
    EXPECT_GE(rectangle("LIST").bottom - rectangle("LIST").top, SendMessageA(control("LIST"), LB_GETITEMHEIGHT, 0, 0));
}

TEST_F(ListControl, AnAppendedItemIsAddedOnce) {
    panel().list_box("LIST", {"aa"});
    panel().combo_box("COMBO", {"aa"});
    display();
    for (const char* name : {"LIST", "COMBO"}) {
        append_item(name, "bb");
        EXPECT_EQ(items_of(name), (Items{"aa", "bb"})) << name;
    }
}

TEST_F(ListControl, ItemsAppendedBeforeTheFirstDisplayLeaveNoRequestForTheNextChange) {
    panel().list_box("LIST", {"aa"});
    panel().combo_box("COMBO", {"aa"});
    // The panel is open but has no controls yet, so the append can change the value alone and the
    // first display has to show both items.
    open();
    for (const char* name : {"LIST", "COMBO"}) append_item(name, "bb");
    display();
    // The combo box's value begins with two blanks, the slot for its own text, before the items xx
    // and yy. An append still pending from before the display would add yy to the old items
    // instead of replacing them.
    for (const auto& [name, value] : {std::pair{"LIST", "xxyy"}, {"COMBO", "  xxyy"}}) {
        EXPECT_EQ(items_of(name), (Items{"aa", "bb"})) << name;
        replace_value(name, value);
        EXPECT_EQ(items_of(name), (Items{"xx", "yy"})) << name;
    }
}

TEST_F(ListControl, GivesItsItemsBackAsFarAsThereIsRoom) {
    panel().list_box("LIST", {"AB", "CDEF"});
    panel().combo_box("COMBO", {"AB", "CDEF"});
    panel().entry("ENTRY").at(4, 2).initial("AB");
    display();
    // Items go out in whole slots of four. The combo box needs 12 bytes for its blank text and two
    // items; 11 leave room for two slots, and 3 for none.
    const std::tuple<const char*, int, std::string_view> cases[] = {
        {"LIST", 20, "AB  CDEF"}, {"COMBO", 12, "    AB  CDEF"}, {"COMBO", 11, "    AB  "}, {"COMBO", 3, ""}};
    for (const auto& [name, room, items] : cases) EXPECT_EQ(items_property(name, room), items) << name << room;
    // A field without a list leaves the room as it was, and its length word too.
    EXPECT_EQ(items_property("ENTRY", 6), std::string(6, '\0'));
}

TEST_F(ListControl, ItemsAndTheComboTextCarryUtf8WhateverTheHintOption) {
    configure("IBM", "32");
    panel().combo_box("HINTED", {"Ωж", "fig"}).with(field_def::message_as_hint).with(field_def::msg_text, "Hint");
    panel().list_box("LIST", {"Ωж", "fig"}).at(4, 2).with(field_def::message_as_hint).with(field_def::msg_text, "Hint");
    set_value("HINTED", "Ωж");
    const auto wide_item = [&](const char* name, int index) {
        wchar_t text[20]{};
        const bool combo = std::string_view{name} == "HINTED";
        SendMessageW(control(name), combo ? CB_GETLBTEXT : LB_GETTEXT, index, reinterpret_cast<LPARAM>(text));
        return std::wstring{text};
    };
    user()
        .does([&] {
            for (const char* name : {"HINTED", "LIST"}) EXPECT_EQ(wide_item(name, 0), L"Ωж") << name;
            wchar_t shown[20]{};
            GetWindowTextW(control("HINTED"), shown, 20);
            EXPECT_STREQ(shown, L"Ωж");
            SetWindowTextW(control("HINTED"), L"жж");
            // Setting the text by a call does not send the notice a combo box gives when a user
            // types, so the step sends CBN_EDITCHANGE to the panel's window itself.
            const HWND combo = control("HINTED");
            SendMessageW(window_handle(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(combo), CBN_EDITCHANGE),
                         reinterpret_cast<LPARAM>(combo));
        })
        .presses(enter);
    converse();
    EXPECT_EQ(value_of("HINTED"), "жж");
}

TEST_F(ListControl, AComboWithoutEntryShowsItsValueBySelectingIt) {
    for (const char* name : {"KNOWN", "UPPER", "UNKNOWN", "ON-DEMAND"})
        panel().combo_box(name, {"red", "blue"}).with(field_def::type, FieldType::drop_down_no_entry);
    panel().field("ON-DEMAND").with(field_def::return_on_drop_down);
    panel().combo_box("FREE", {"red", "blue"});
    set_value("KNOWN", "blue");
    set_value("UPPER", "BLUE");
    for (const char* name : {"UNKNOWN", "ON-DEMAND", "FREE"}) set_value(name, "tan");
    display();
    const auto selected = [&](const char* name) { return SendMessageA(control(name), CB_GETCURSEL, 0, 0); };
    // Matching ignores case, so BLUE selects the second item, and a value not on the list selects
    // nothing. With return_on_drop_down the list holds the value itself as its one item, filled up
    // to the four bytes of "blue". FREE has an edit part, so it can show a value that is not on
    // the list.
    EXPECT_EQ(selected("KNOWN"), 1);
    EXPECT_EQ(selected("UPPER"), 1);
    EXPECT_EQ(selected("UNKNOWN"), CB_ERR);
    EXPECT_EQ(selected("ON-DEMAND"), 0);
    EXPECT_EQ(items_of("ON-DEMAND"), Items{"tan "});
    EXPECT_EQ(text_of(control("FREE")), "tan");
}

TEST_F(ListControl, ADisplayOnlyComboDoesNotDropDown) {
    panel().entry("FIRST");
    panel().combo_box("FIXED", {"red"}).size(20, 1).with(field_def::type, FieldType::drop_down_no_entry).display_only();
    panel().combo_box("OPEN", {"red"}).with(field_def::type, FieldType::drop_down_no_entry);
    const auto dropped = [&](const char* name) { return SendMessageA(control(name), CB_GETDROPPEDSTATE, 0, 0) != 0; };
    user().clicks(on("FIXED")).does([&] { EXPECT_FALSE(dropped("FIXED")); });
    user().clicks(on("OPEN")).does([&] { EXPECT_TRUE(dropped("OPEN")); }).presses(enter);
    converse();
    EXPECT_FALSE(dropped("OPEN"));
}

TEST_F(ListControl, AComboThatAsksForItDropsDownWhenEntered) {
    panel().entry("FIRST");
    panel().combo_box("STAYS", {"red"}).with(field_def::type, FieldType::drop_down_no_entry);
    panel()
        .combo_box("DROPS", {"red"})
        .with(field_def::type, FieldType::drop_down_no_entry)
        .with(field_def::drop_down_on_focus);
    const auto dropped = [&](const char* name) { return SendMessageA(control(name), CB_GETDROPPEDSTATE, 0, 0) != 0; };
    // Tab goes from FIRST to STAYS and then to DROPS, so both are entered by keyboard and differ
    // in drop_down_on_focus alone.
    user().presses(tab).does([&] { EXPECT_FALSE(dropped("STAYS")); });
    user().presses(tab).does([&] { EXPECT_TRUE(dropped("DROPS")); }).presses(enter);
    converse();
}

TEST_F(ListControl, ADisplayOnlyListKeepsItsSelection) {
    panel().entry("FIRST");
    panel().list_box("LIST", {"a", "b"}).with(field_def::allow_colour_change).display_only();
    set_value("LIST", "a");
    // The click lands on the second item, so index 0 afterwards means that it had no effect.
    user().clicks(on_item("LIST", 1)).presses(enter);
    converse();
    EXPECT_EQ(SendMessageA(control("LIST"), LB_GETCURSEL, 0, 0), 0);
}

TEST_F(ListControl, ADisplayOnlyListInAColourOfItsOwnGoesBackToItsFirstItemWhenPainted) {
    const std::vector<std::string_view> letters{"a", "b", "c", "d", "e", "f", "g", "h"};
    panel()
        .list_box("SOLID", letters)
        .size(20, 3)
        .with(field_def::colr, define_colour(0, RGB(255, 240, 200)))
        .display_only();
    panel()
        .list_box("CLEAR", letters)
        .at(5, 1)
        .size(20, 3)
        .with(field_def::colr, define_transparent_colour(0))
        .display_only();
    display();
    const auto top_after_painting = [&](const char* name) {
        // Eight items in three rows leave room to scroll, so 4 is a possible top index. The
        // painting is forced at once, and waiting messages are handled before the index is read,
        // so a scroll put off until after the paint counts too.
        SendMessageA(control(name), LB_SETTOPINDEX, 4, 0);
        RedrawWindow(control(name), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        dispatch_waiting_messages();
        return SendMessageA(control(name), LB_GETTOPINDEX, 0, 0);
    };
    EXPECT_EQ(top_after_painting("SOLID"), 0);
    EXPECT_EQ(top_after_painting("CLEAR"), 4);
}

TEST_F(ListControl, BothKindsWearTheirFieldsColour) {
    constexpr COLORREF ground = RGB(255, 240, 200);
    panel().list_box("LIST", {"a"}).with(field_def::colr, define_colour(0, ground));
    panel().combo_box("COMBO", {"a"}).with(field_def::colr, define_colour(0, ground));
    display();
    // Both points lie well to the right of the single letter, on bare background.
    EXPECT_EQ(pixel_at(control("LIST"), 100, 40), ground);
    EXPECT_EQ(pixel_at(control("COMBO"), 100, 10), ground);
}

} // namespace
} // namespace wyn::test
