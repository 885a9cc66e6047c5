// The property grid under real keys and clicks.
#include "tests/editor/properties/property_test.h"
#include "tests/support/outside_library.h"
#include "wyn/records/ocx_parm.h"
#include "wyn/records/value_tables.h"

#include <dlgs.h>

namespace wyn::test {
namespace {

// Helpers for tests that work the grid as a user does. Checks that need the window in the middle
// of the work stand inside does(), and those after edit() see what the whole run left behind. In
// the panel used here, cell (1, 14) is the field QTY, (1, 3) the static "Quantity", and row 14 is
// empty, so a click there picks the panel itself.
class Grid : public PropertyTest {
protected:
    // Returns the user, so that a test can go on with the keys that follow the click and the
    // Escape.
    static User& opens_properties_at(int row, int col) { return user().clicks(in_editor(row, col)).presses(escape); }
    // Looks the field up afresh on each call, so it shows the present state, and a renamed field
    // has to be asked for by its new name.
    static Field field(std::string_view name = "QTY") { return field_named(edited_panel(), name); }
    // The entry field laid over the value of the row being edited; null when there is none.
    static HWND in_place_entry() {
        // The entry field can have either of two control numbers, 1000 or 6000 above its field
        // number. GetDlgItem gives null for a number that no child has, so the second is tried
        // only then, and null comes back when both fail.
        const HWND grid = editor_window("$props");
        const HWND plain = GetDlgItem(grid, 1000 + editor::grid_panel::editor_field);
        return plain != nullptr ? plain : GetDlgItem(grid, 6000 + editor::grid_panel::editor_field);
    }
};

// Saves and then reads the stored panel instead of the edited one, so the changes must have gone
// all the way into the library.
TEST_F(Grid, ChangesAFieldsFormatFontAndColour) {
    opens_properties_at(1, 14);
    walks_to("Format").types("X(5)");
    walks_to("Font id").presses(enter).presses(down_arrow, 4).presses(enter);
    walks_to("Color").presses(enter).presses(down_arrow, 2).presses(enter).presses(escape);
    chooses(editor::menu_id::save);
    edit();

    const Field saved = field_named(stored_panel(), "QTY");
    EXPECT_EQ(saved[field_def::fmt], "X(5)");
    // Nobody typed a length: it follows from the format, and X(5) holds five characters.
    EXPECT_EQ(saved[field_def::max_len], 5);
    EXPECT_EQ(saved[field_def::font_id], -5);
    EXPECT_EQ(saved[field_def::colr], colr::highlight);
}

// Goes through the ways a row takes a value: typed text, a list moved by arrows or clicked, and a
// key pressed as itself.
TEST_F(Grid, TakesTypedValuesChoicesBitsAndKeys) {
    opens_properties_at(1, 14);
    walks_to("Name").types("AMOUNT");
    // Escape closes the list without taking the line that the arrow reached, so the protection
    // must still be none at the end. Typed text fares otherwise: the width of 150 below is also
    // left by Escape and is kept.
    walks_to("Protection").presses(enter).presses(down_arrow).presses(escape);
    // One step up from "l = default border" is "No = no border", the first two choices that an
    // entry field has.
    walks_to("Border type").presses(enter).presses(up_arrow).presses(enter);
    walks_to("Help key").presses(function_key(5));
    walks_to("Anchor").presses(enter).clicks(on_choice(2));
    walks_to("Width").types("150").presses(escape);
    edit();

    const Field changed = field("AMOUNT");
    EXPECT_EQ(changed[field_def::output], Protection::none);
    EXPECT_EQ(changed[field_def::bor_type], Border::none);
    EXPECT_EQ(changed[field_def::help_key], key::f5);
    EXPECT_EQ(changed[field_def::anchor], anchor_bit::free_left);
    EXPECT_EQ(changed[field_def::width], 150);
}

// The grid is read inside does(), while the editor is still running and right after Enter, because
// a look after edit() could not tell an immediate update from a late one.
TEST_F(Grid, ShowsAtOnceWhatTheQuickEditBoxesChanged) {
    user().clicks(in_editor(1, 14));
    // Shift+Tab walks back from the type tool to the box that is wanted: three steps to a field's
    // name, and two to a static's text further down.
    clicks_tool(editor::tool_key::type).presses(shift + tab, 3).types("AMOUNT").presses(enter);
    user().does([] { EXPECT_EQ(shown("Name"), "AMOUNT"); });
    user().clicks(in_editor(1, 3));
    clicks_tool(editor::tool_key::type).presses(shift + tab, 2).types("Amount").presses(enter);
    user().does([] { EXPECT_EQ(shown("Text"), "Amount"); });
    edit();
}

TEST_F(Grid, TakesTheQuickEditBoxesAlongWhenTheUserGoesStraightToARow) {
    // No Enter follows the name. The click on the grid's row must itself take "AMOUNT" over before
    // "X(4)" goes to the format, or the lookup by the new name would fail.
    user().clicks(in_editor(1, 14));
    clicks_tool(editor::tool_key::type).presses(shift + tab, 3).types("AMOUNT");
    user().clicks(on_value(7)).types("X(4)").clicks(in_editor(14, 40));
    edit();
    EXPECT_EQ(field("AMOUNT")[field_def::fmt], "X(4)");
}

// The first click on a value only moves to its row and the second opens the list. Rows are clicked
// by number here: 1 holds the name, 4 the protection and 7 the format.
TEST_F(Grid, OpensTheListOfARowThatIsClickedTwice) {
    user().clicks(in_editor(1, 14)).clicks(on_value(1)).clicks(on_value(4));
    user().does([] { EXPECT_FALSE(editor_window("$proplst")); });
    user().clicks(on_value(4)).clicks(on_choice(1));
    user().clicks(on_value(7)).types("X(4)").clicks(on_value(1)).types("SUM");
    // Once a row is being edited, the entry field lies over its value, so the second click lands
    // on that field and not on the list beneath. It must open the choices all the same.
    user().clicks(on_value(2)).clicks(on_field("$props", editor::grid_panel::editor_field));
    // The click on the panel closes the list with nothing chosen, which is why the control type
    // has to be entry still.
    user().does([] { EXPECT_TRUE(editor_window("$proplst")); }).clicks(in_editor(14, 40));
    edit();

    EXPECT_FALSE(editor_window("$proplst"));
    EXPECT_EQ(field("SUM")[field_def::output], Protection::protect);
    EXPECT_EQ(field("SUM")[field_def::fmt], "X(4)");
    EXPECT_EQ(field("SUM")[field_def::ctrl_type], ControlKind::entry);
}

// Each text is left in a different way and without Enter: by the wheel and Page Down, by the
// scroll bar, and by picking another item. The risk is that the text goes to whichever row or item
// has become current.
TEST_F(Grid, AppliesWhatWasTypedToItsOwnRowWhenTheListScrollsOrIsLeft) {
    opens_properties_at(1, 14);
    walks_to("Name").types("SUM").turns_wheel(-3).presses(page_down);
    walks_to("Format").types("X(3)").clicks(on_field("$props", "BAR"));
    // The click picks the static while "Total" is still in the entry field. The caption belongs to
    // SUM, so it must be stored before the grid turns to the static, whose text stays "Quantity".
    walks_to("Caption").types("Total").clicks(in_editor(1, 3));
    edit();

    EXPECT_EQ(field("SUM")[field_def::fmt], "X(3)");
    EXPECT_EQ(field("SUM")[field_def::caption], "Total");
    EXPECT_EQ(shown("Text"), "Quantity");
}

TEST_F(Grid, ChangesSeveralItemsAtOnceAndUndoesThemTogether) {
    // The drag takes in QTY, RUSH and the static but not LINE, whose colour is checked below to
    // show that the change stops at the selection.
    user().drags(in_editor(0, 0), in_editor(6, 25)).clicks(on_value(1));
    walks_to("Protection").presses(enter).presses(down_arrow).presses(enter);
    walks_to("Color").presses(enter).presses(down_arrow, 2).presses(enter);
    walks_to("Allow color change").presses(enter).presses(enter).presses(escape);
    edit();

    for (const char* name : {"QTY", "RUSH"}) {
        EXPECT_EQ(field(name)[field_def::output], Protection::protect) << name;
        EXPECT_EQ(field(name)[field_def::colr], colr::highlight) << name;
        EXPECT_TRUE(field(name)[field_def::allow_colour_change]) << name;
    }
    EXPECT_EQ((*edited_panel().statics().begin())[static_def::colr], colr::highlight);
    EXPECT_EQ(field("LINE")[field_def::colr], colr::standard);
    // Leaving the grid by Escape also ends the selection, and the grid then lists the panel.
    EXPECT_EQ(editor::session.block_selection.width, 0);
    EXPECT_EQ(shown("Object type"), "Panel");

    // A single undo must take the last change back from both fields. One undo step for each field
    // would leave the second still set.
    chooses(editor::menu_id::undo);
    edit();
    for (const char* name : {"QTY", "RUSH"}) EXPECT_FALSE(field(name)[field_def::allow_colour_change]) << name;
}

// An empty value is shown through its picture, so ZZ9.99 gives "0.00" behind blanks. Merely
// passing through the row must not store that text as if it had been typed.
TEST_F(Grid, OpensAnEmptyValueAsTheFieldWouldShowItAndStoresNothingUntyped) {
    panel().entry("SUM").at(1, 30).picture("ZZ9.99");
    opens_properties_at(1, 32);
    // The wait is needed because the text can be read only once the entry field exists.
    walks_to("Value").waits_until([] { return in_place_entry() != nullptr; }).does([] {
        const std::string shown = text_of(in_place_entry());
        const std::string_view text{shown};
        // Leading blanks are cut by hand. For a text of blanks alone find_first_not_of gives npos,
        // with which substr would throw, so the position is held to the text's size and the result
        // is empty.
        EXPECT_EQ(trimmed(text.substr(std::min(text.find_first_not_of(' '), text.size()))), "0.00") << shown;
    });
    // Moving on to another row makes the grid leave the value, which is the moment at which it
    // could store the shown "0.00".
    walks_to("Format").presses(escape);
    edit();
    EXPECT_EQ(field("SUM")[field_def::initial_val], "");
}

// Among several items a bit-set list shows no bits, and leaving it without a choice must not clear theirs.
TEST_F(Grid, LeavingABitListOfSeveralItemsUnchosenKeepsTheirBits) {
    // Both fields start with the same two bits, so a lost bit shows as well as a cleared byte.
    const uint8_t anchors = anchor_bit::right | anchor_bit::free_left;
    panel().field("QTY").with(field_def::anchor, anchors);
    panel().field("RUSH").with(field_def::anchor, anchors);
    user().drags(in_editor(0, 0), in_editor(6, 25)).clicks(on_value(1));
    // The first Enter opens the list and the second leaves it with no bit chosen.
    walks_to("Anchor").presses(enter).presses(enter).presses(escape);
    edit();
    for (const char* name : {"QTY", "RUSH"}) EXPECT_EQ(field(name)[field_def::anchor], anchors) << name;
}

// A value that the item does not let be changed has no list to choose it from: a choice there would only show a
// value that is not the item's.
TEST_F(Grid, OffersNoListForAValueThatCannotBeChanged) {
    opens_properties_at(14, 30);
    walks_to("Grid info in panel data").presses(enter).does([] {
        EXPECT_FALSE(editor_window("$proplst"));
        EXPECT_FALSE(in_place_entry());
    });
    // Were a list open after all, these keys would choose from it. Without one the value must
    // still read "No" afterwards.
    user().presses(up_arrow).presses(enter).presses(escape);
    edit();
    EXPECT_EQ(shown("Grid info in panel data"), "No");
}

TEST_F(Grid, EditsAStaticsTextAsItsTypeAsks) {
    opens_properties_at(1, 3);
    // Shift+End selects the present text, so that what is typed replaces it instead of going in
    // front.
    walks_to("Text").presses(shift + end_key).types("Number of pieces ordered").presses(enter);
    user().does([] { EXPECT_EQ(shown("Text"), "Number of pieces ordered"); });
    walks_to("Type").presses(enter).presses(down_arrow, 3).presses(enter);
    // Now that the static is a line, its Text row offers a list of line characters in place of
    // free typing.
    walks_to("Text").presses(enter).presses(down_arrow).presses(enter).presses(tab).presses(escape);
    edit();

    const Static line = *edited_panel().statics().begin();
    // Line characters such as x"c4" lie above 127 and are negative where char is signed, so the
    // byte is compared unsigned.
    EXPECT_EQ(static_cast<uint8_t>(line[static_def::text][0]), line_char::vertical);
    EXPECT_GT(line[static_def::width], 80);
}

// A new cell width resizes the edited panel, and the grid has to go on taking values after that:
// the cursor skip is changed only then.
TEST_F(Grid, TakesThePanelsValuesAndOutlastsItsWindowBeingRebuilt) {
    opens_properties_at(14, 30);
    walks_to("Description").types("Orders");
    walks_to("Cell width").types("4").presses(enter).clicks(on_field("$props", editor::grid_panel::name_field, 2));
    walks_to("Cursor skip").presses(enter).presses(down_arrow).presses(enter).presses(function_key(3)).presses(escape);
    chooses(editor::menu_id::save);
    edit();

    const Panel saved = stored_panel();
    EXPECT_EQ(saved[panel_def::description], "Orders");
    EXPECT_EQ(saved[panel_def::curs_skip], YesNo::no);
    // The panel keeps its look, so narrower cells mean more of them: 60 cells of 8 become 60 * 8 /
    // 4 = 120. QTY moves from column 12 to 24 in the same way.
    EXPECT_EQ(saved[panel_def::width], 120);
    EXPECT_EQ(field_named(saved, "QTY")[field_def::col], 24);
}

TEST_F(Grid, KeepsWhatWasTypedThroughF1AndF2) {
    opens_properties_at(1, 14);
    walks_to("Format").types("X(5)").presses(function_key(1)).presses(escape).presses(function_key(2));
    // After F2 the tree is the current window. The format was typed without Enter, so both F1 and
    // F2 have to take it along before they turn to another window.
    user().does([] { EXPECT_EQ(editor::read_window_def()[window_def::name], editor::window_name::tree); });
    edit();
    EXPECT_EQ(field()[field_def::fmt], "X(5)");
}

// With cells 1 high, a height of 32 becomes 32 * 1 / 2 = 16 when the cell height goes to 2. A
// second rescale would make it 8.
TEST_F(Grid, ListsTheToolbarAfterF3AndRescalesItOnce) {
    PanelBuilder toolbar{"$tbar001"};
    toolbar.cell(1, 1).size(1280, 32);
    store(toolbar);
    panel().with(panel_def::toolbar_name, Name{"$tbar001"});
    opens_properties_at(1, 14).presses(function_key(3)).presses(escape);
    walks_to("Cell height").types("2").presses(enter);
    user().does([] { EXPECT_EQ(editor::session.panel[panel_def::height], 16); }).presses(escape);
    edit();

    EXPECT_EQ(shown("Object type"), "Toolbar panel");
    // For a toolbar the row for a menu is still listed, but it cannot be changed.
    EXPECT_TRUE(editor::property_grid.is_protected(row_of("Menu")));
    EXPECT_EQ(shown("Height"), "16");
}

// In its container a subpanel held in memory is edited at its own size, which is in the new cells already.
TEST_F(Grid, RescalesASubpanelShownInItsContainerOnce) {
    // Halving the cell height from 16 to 8 turns the 4 rows into 8, and a second pass would give
    // 16. The width stays at 20, because only the height of the cells changes.
    PanelBuilder page{"PAGE"};
    page.size(20, 4).with(panel_def::row, 0).with(panel_def::col, 0).entry("NOTE").size(8);
    contain(page).with(field_def::curs_skip, Usage::subpanel_on_demand).at(12, 30);
    chooses(editor::menu_id::show_subpanels).presses(ctrl + 'O').types("PAGE").presses(enter);
    opens_properties_at(2, 15);
    walks_to("Cell height").types("8").presses(enter);
    user().does([] {
        EXPECT_EQ(edited_panel()[panel_def::height], 8);
        EXPECT_EQ(edited_panel()[panel_def::width], 20);
    });
    user().presses(escape);
    edit();
}

// The names lie one after another in slots of one length behind the first eight characters of the
// value. A longer name widens all slots: "first.bmp" needs 9, so "up.bmp" gets three blanks after
// it.
TEST_F(Grid, LengthensTheNamesOfAPictureButton) {
    panel()
        .add_field(ControlKind::image, "LOGO")
        .at(1, 30)
        .size(6, 2)
        .with(field_def::multiple_image_button)
        .with(field_def::item_len, 5)
        .initial("        a.bmpb.bmpc.bmp");
    opens_properties_at(1, 32);
    // Only two of the three names are typed, and the third, "c.bmp", must be kept and moved to its
    // new place.
    walks_to("Value").presses(enter).types("first.bmp | up.bmp").presses(enter).presses(escape);
    edit();

    EXPECT_EQ(field("LOGO")[field_def::item_len], 9);
    EXPECT_EQ(field("LOGO")[field_def::initial_val].substr(8), "first.bmpup.bmp   c.bmp");
}

// The common dialog moves the working directory to each folder that the user goes into.
TEST_F(Grid, ChoosingPicturesLeavesTheWorkingDirectoryAsItWas) {
    const std::string home = test_folder();
    const std::string folder = home + "\\pictures";
    // The pictures have to exist in a folder other than the working directory, or going into that
    // folder would prove nothing.
    for (const char* name : {"\\a.bmp", "\\b.bmp"}) write_file(folder + name, "BM");
    panel().add_field(ControlKind::image, "LOGO").at(1, 30).size(6, 2).initial("        old.bmp");
    // The text is captured by value because the step may run after this helper has returned. The
    // dialog has its file name box under one of two numbers, and setting the text of a number that
    // is absent does nothing.
    const auto types_in_dialog = [](const std::string& typed) {
        user().does([typed] {
            for (const int box : {edt1, cmb13}) SetDlgItemTextA(open_dialog(), box, typed.c_str());
            answer_box(open_dialog(), IDOK);
        });
    };
    opens_properties_at(1, 32);
    walks_to("Value").presses(enter).presses(function_key(2));
    // A folder's name makes the dialog go into that folder and stay open, so the next text is the
    // file's name.
    types_in_dialog(folder);
    types_in_dialog("a.bmp");
    walks_to("Value").presses(enter).presses(function_key(2));
    // Typed without a folder: the dialog must open again in the pictures folder, even though the
    // working directory has been put back.
    types_in_dialog("b.bmp");
    // GetCurrentDirectoryA returns the length without the closing zero, so resizing to it leaves
    // the bare path for the comparison.
    std::string directory_after(MAX_PATH, '\0');
    user().presses(escape).does(
        [&] { directory_after.resize(GetCurrentDirectoryA(directory_after.size(), directory_after.data())); });
    edit();

    EXPECT_EQ(field("LOGO")[field_def::initial_val].substr(8, 5), "b.bmp");
    EXPECT_EQ(directory_after, home);
}

// A control with a text, a read-only number, a switch, a colour, a read-only switch, a list of named values
// and two events.
class HostedGrid : public Grid {
protected:
    // Answers for the library that hosts controls. Operations -2 and -3 set and get through
    // serve(), any other operation up to 0 does nothing, and a positive one makes a child window
    // with that number as its identifier. The window is disabled so that it takes no input of its
    // own.
    HostedGrid() {
        install_outside_library("WYNOCX64.DLL").hosted_control = [this](const HostedCall& call) -> INT_PTR {
            if (call.operation == -2 || call.operation == -3) serve(RecordView::of(call.data), call.operation == -2);
            if (call.operation <= 0) return 0;
            return reinterpret_cast<INT_PTR>(
                CreateWindowA("STATIC", "", WS_CHILD | WS_DISABLED, call.x, call.y, call.width, call.height,
                              call.window, reinterpret_cast<HMENU>(INT_PTR{call.operation}), nullptr, nullptr));
        };
        // The value has eight blanks, the file name in twelve characters, and then the control's
        // name with its selected events, each closed by "/". Tests therefore cut at 8 for the file
        // name and at 20 for the rest.
        panel()
            .add_field(ControlKind::image, "CHART")
            .at(1, 30)
            .size(10, 3)
            .with(field_def::type, FieldType::hosted_control)
            .initial("        chart.ocx   Chart/ClickEx/Click/");
    }

    // The control's present state, which serve() reads and writes. Tests may change it before
    // edit() and look at it afterwards to see what reached the control.
    std::map<std::string, std::string, std::less<>> values{{"Path", "old"}, {"Count", "3"},  {"Shown", "1"},
                                                           {"Ink", "255"},  {"Locked", "1"}, {"Style", "1 - Wide"}};

private:
    struct Member {
        std::string_view name;
        // Passed on as they are. The read-only Count and Locked end in 1 and settable members such
        // as Shown in 3, while Path comes as two entries that end in 1 and 2. Events have no
        // words.
        std::vector<int> type_words;
    };

    // The one list of named values, each a value and the number that stands for it.
    static void serve_styles(RecordView request) {
        // Each parameter takes 80 + 10 = 90 bytes, and the place at 0 is left alone. "Narrow"
        // therefore starts at byte 90 with the number 0, and "Wide" at 180 with the number 1,
        // which makes the present style "1 - Wide".
        constexpr size_t value_length = 80, number_length = 10, parameter_length = value_length + number_length;
        request.set(ocx_parm::parm_cnt, 2);
        const auto parameters = request.part(Part::variable);
        for (const auto& [position, style] : {std::pair{1, "Narrow"}, std::pair{2, "Wide"}}) {
            const std::string parameter =
                padded(style, value_length) + padded(std::to_string(position - 1), number_length);
            copy_bytes(slice(parameters, position * parameter_length, parameter_length), as_bytes(parameter));
        }
    }

    // Plays the control's side of one request. A set is accepted for any name, even a read-only
    // one, so an unchanged Count or Locked proves that the grid never sent it.
    void serve(RecordView request, bool is_set) {
        // Keyed by the kind of listing asked for. Kind 3 has an empty list, so that no index finds
        // an entry in it, and an index past the end of any list leaves the request as it came.
        static const std::map<int, std::vector<Member>> members{{2,
                                                                 {{"Path", {8, 0, 0, 1}},
                                                                  {"Path", {8, 0, 0, 2}},
                                                                  {"Count", {3, 0, 0, 1}},
                                                                  {"Shown", {26, 11, 0, 3}},
                                                                  {"Ink", {3, 0, 9001, 3}},
                                                                  {"Locked", {11, 0, 0, 1}},
                                                                  {"Style", {3, 0, 1, 3}}}},
                                                                {3, {}},
                                                                {6, {{"ClickEx", {}}, {"Click", {}}}}};
        // The record holds its texts padded, and without the trim the name would not match a key
        // of the map.
        const std::string name{trimmed(request[ocx_parm::prop_name])};
        if (is_set) values[name] = trimmed(request[ocx_parm::value]);
        else if (request[ocx_parm::get_type] == 0) request.set(ocx_parm::value, values[name]);
        else if (request[ocx_parm::get_type] == 4) serve_styles(request);
        else if (const auto& list = members.at(request[ocx_parm::get_type]);
                 request[ocx_parm::index] < std::ssize(list)) {
            request.set(ocx_parm::prop_name, list[request[ocx_parm::index]].name);
            request.set(ocx_parm::value_type, words(list[request[ocx_parm::index]].type_words));
        }
    }
};

TEST_F(HostedGrid, TakesATypedFileNameAfterTheControlListIsCancelled) {
    opens_properties_at(2, 32);
    walks_to("Value").presses(enter).presses(function_key(2));
    user().does([] { EXPECT_TRUE(editor_window("$ocxlist")); }).presses(escape);
    // Cancelling the control list must leave the Value row ready for typing. The new file name
    // then takes the place of the old one, and the control's name and events behind it stay.
    user().types("graph.ocx").presses(enter).presses(escape);
    edit();
    EXPECT_EQ(field("CHART")[field_def::initial_val].substr(8), "graph.ocx   Chart/ClickEx/Click/");
}

// A setting given again goes to the end without a "/" behind it.
TEST_F(HostedGrid, EditsTheWholeNameOfItsSaveFileAsItWasTyped) {
    opens_properties_at(2, 32).presses(page_down, 9);
    walks_to("sav_file").types(R"(c:\charts of the last quarter\sales)").presses(enter);
    // The row has room for 30 characters of this name, but its editor must hold all of it: ".sav"
    // has to land behind "sales", not behind the part that shows.
    user().presses(end_key).types(".sav").presses(escape);
    edit();
    EXPECT_EQ(field("CHART")[field_def::initial_val].substr(20),
              R"(Chart/ClickEx/Click/sav_file=c:\\charts of the last quarter\\sales.sav)");
    // The row shows the name, not the doubled backslashes that keep it in the value.
    EXPECT_EQ(shown("sav_file"), R"(c:\charts of the last quarter\)");
}

// Only settings that were really changed reach the stored value, in the order Path, Shown, Ink.
// The backslash that was typed once is doubled there, while the control itself gets it single.
TEST_F(HostedGrid, SetsTheControlsPropertiesAndKeepsThemInItsValue) {
    opens_properties_at(2, 32).presses(page_down, 9);
    walks_to("Path").presses(shift + end_key).types("c:\\data");
    // The row is read-only, so the 9 must be dropped and the control keeps its 3.
    walks_to("Count").types("9");
    walks_to("Shown").presses(enter).presses(down_arrow).presses(enter);
    walks_to("Ink").presses(enter).presses(up_arrow, 4).presses(enter);
    walks_to("Locked").presses(enter); // offers no list: the control does not let it be set
    // Deselects the event. Its name is also the start of "ClickEx", so only a match of the whole
    // name removes the right one.
    walks_to("Click").presses(enter).presses(down_arrow).presses(enter).presses(escape);
    edit();

    EXPECT_EQ(values["Path"], "c:\\data");
    EXPECT_EQ(values["Count"], "3");
    EXPECT_EQ(values["Locked"], "1");
    EXPECT_EQ(field("CHART")[field_def::initial_val].substr(20),
              R"(Chart/ClickEx/Path=c:\\data/Shown=0/Ink=-2147483633/)");
    EXPECT_EQ(shown("ClickEx"), "Selected");
    EXPECT_EQ(shown("Click"), "");
}

// Red 8 is no system colour, though "Window text" is colour 8.
TEST_F(HostedGrid, TellsAColourOfItsOwnFromTheSystemColourOfItsNumber) {
    values["Ink"] = "8";
    opens_properties_at(2, 32).presses(page_down, 9);
    // Neither 255 nor 8 is a system colour, so both lists open at the same place. Four steps up
    // gave colour 15 in the test before, and eleven, seven more, give colour 8.
    walks_to("Ink").presses(enter).presses(up_arrow, 11).presses(enter).presses(escape);
    edit();
    // A system colour has the top bit set and its number below: -2147483648 + 8.
    EXPECT_EQ(values["Ink"], "-2147483640");
}

TEST_F(HostedGrid, OpensAListOfNamedValuesOnThePresentOne) {
    opens_properties_at(2, 32).presses(page_down, 9);
    // Enter is pressed at once, so whatever line the list opens on is taken. Opening on the first
    // would store "Narrow" and add a setting to the value.
    walks_to("Style").presses(enter).does([] { EXPECT_TRUE(editor_window("$proplst")); });
    user().presses(enter).presses(escape);
    edit();
    EXPECT_EQ(values["Style"], "1 - Wide");
    EXPECT_EQ(field("CHART")[field_def::initial_val].substr(20), "Chart/ClickEx/Click/");
}

} // namespace
} // namespace wyn::test
