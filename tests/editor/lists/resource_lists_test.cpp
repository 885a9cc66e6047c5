/*
 * Plays a user who picks, defines, changes and deletes colours, fonts, menus and toolbars in the
 * lists of the editor's property dialogs. A test prepares the panel and its records, lines up
 * clicks and keys through user() and its helpers, and reads the results after edit(). What must be
 * seen while a dialog is still open is checked in a lambda given to does(), in its place among the
 * steps. Colours and fonts are then looked up through stored(), menus and toolbars in the edited
 * panel and the session.
 */
#include "core/fonts/definition_table.h"
#include "core/panels/editor_hooks.h"
#include "core/text/text.h"
#include "core/window_table/window_table.h"
#include "editor/windows/editor_windows.h"
#include "editor/windows/panes.h"
#include "tests/editor/value_editors/row_editor_test.h"
#include "wyn/records/color_def.h"
#include "wyn/records/font_def.h"

#include <algorithm>

namespace wyn::test {
namespace {

using editor::session;

// Puts one entry, ITEM, on the panel, so that the lists have a field to write the chosen id into.
// CDB is "1" for the tests that type into the editor's own font dialog; the test of the system's
// dialog sets it to "0" before it opens the list.
class ResourceLists : public RowEditorTest {
protected:
    ResourceLists() {
        configure("CDB", "1");
        panel().entry("ITEM").at(1, 2);
    }

    static Place row(int number) { return on_field("$propfnt", 1, number); }
    // F2 opens the popup for the row that has the cursor, so a test that means a certain entry
    // gives its id to ITEM before it opens the list.
    static User& from_popup(char option) { return user().presses(function_key(2)).presses(key_for(option)); }

    // As the fonts file has it.
    static RecordView stored(DefinitionTable table, int id) {
        // The unload makes the lookup read the table anew; otherwise the copy in memory could
        // answer, and a test would pass with nothing written. The result is a view, so read it
        // before another call unloads the same table.
        unload_font_table(table);
        return find_table_entry(table, id);
    }

    static void define_font(int height) {
        const RecordBuffer font{font_def::layout};
        font.set(font_def::name, "Arial");
        font.set(font_def::height, height);
        call(Function::set_font_def, font);
    }
};

TEST_F(ResourceLists, DefineANewColour) {
    opens_field_property("Color").clicks(row(2), Button::right).types("n");
    user().does([] {
        std::vector<std::string> entries;
        for (const HWND each : windows_in(editor_window("$colrpan")))
            if (class_of(each) == "ComboBox") entries.push_back(text_of(each));
        // Windows may be found in any order, hence the sorting. The empty text comes first and
        // belongs to the box that stays blank until the background is a gradient.
        std::ranges::sort(entries);
        EXPECT_EQ(entries, (std::vector<std::string>{"", "Default text", "Default window"})) << "no gradient yet";
    });
    user().types("Alarm").presses(tab).types("Yellow").presses(tab).presses(function_key(2));
    user().types("200").presses(tab).types("10").presses(tab).types("20").presses(enter);
    user()
        .does([] { EXPECT_EQ(pixel_at(editor_window("$colrpan"), 10, 40), RGB(200, 10, 20)) << "the sample"; })
        .clicks(on_field("$colrpan", "OK"))
        .presses(enter);
    edit();

    EXPECT_EQ(item()[field_def::colr], 11);
    const RecordView colour = stored(DefinitionTable::colours, 11);
    EXPECT_EQ(trimmed(colour[color_def::name]), "Alarm");
    EXPECT_EQ(colour[color_def::foreground].substr(1, 3), std::string_view("t\1\16", 3));
    // C8, 0A and 14 are the typed 200, 10 and 20 in hex. The length has to be given, since a view
    // of the bare literal would end at its first zero byte, right after the 'r'.
    EXPECT_EQ(colour[color_def::background].substr(1, 6), std::string_view("r\0\0\xC8\x0A\x14", 6));
}

TEST_F(ResourceLists, StoreNoColourThatIsCancelledOrBuiltIn) {
    opens_field_property("Color");
    from_popup('n').presses(tab).types("Red").presses(escape);
    // Enter with nothing changed leaves a pair of colours that is built in, so ITEM gets id 1 and
    // no entry 11 is made, just as for the colour given up with Escape.
    from_popup('n').presses(enter).presses(enter);
    edit();
    EXPECT_EQ(item()[field_def::colr], 1);
    EXPECT_FALSE(stored(DefinitionTable::colours, 11));
}

TEST_F(ResourceLists, ChangeOnlyWhatWasTouchedInAColour) {
    RecordBuffer colour{Layout{{8, color_def::entry_num_len, 24, 0}}};
    // With no type beside it, this is a colour that the list describes as "Bad color - delete".
    // The steps below leave it alone, so the value itself has to come back.
    color_def::fg_bg(colour, color_def::foreground).set(color_def::system, SystemColour::info_text);
    color_def::fg_bg(colour, color_def::background).set(color_def::type, ColourType::gradient);
    colour.set(color_def::font_id, 1234); // more than the dialog's three digits show
    call(Function::set_color_def, colour);
    panel().field("ITEM").with(field_def::colr, 11);
    opens_field_property("Color");
    from_popup('p').does([] { EXPECT_TRUE(IsWindowVisible(editor_window("$preview"))); }).presses(escape);
    from_popup('c').presses(alt + 'B').presses(function_key(2)).presses(enter);
    user().presses(alt + 'G').types("Vertical").presses(enter).presses(escape);
    edit();

    const RecordView changed = stored(DefinitionTable::colours, 11);
    EXPECT_EQ(color_def::fg_bg(changed, color_def::foreground)[color_def::system], SystemColour::info_text);
    EXPECT_EQ(color_def::fg_bg(changed, color_def::background)[color_def::type], ColourType::gradient);
    // No red was set above: the 100 comes from opening the background's RGB boxes and accepting
    // them, and the type stays gradient all the same.
    EXPECT_EQ(color_def::fg_bg(changed, color_def::background)[color_def::red], 100);
    EXPECT_EQ(color_def::fg_bg(changed, color_def::gradient_end)[color_def::type], ColourType::gradient_end_vertical);
    EXPECT_EQ(changed[color_def::font_id], 1234);
}

TEST_F(ResourceLists, DeleteAColourOnlyWhenTheUserIsSure) {
    for (const int text : {3, 4}) {
        const RecordBuffer colour{color_def::layout};
        color_def::fg_bg(colour, color_def::foreground).set(color_def::type, ColourType::palette);
        color_def::fg_bg(colour, color_def::foreground).set(color_def::text, text);
        call(Function::set_color_def, colour);
    }
    panel().field("ITEM").with(field_def::colr, 11);
    opens_field_property("Color");
    // The first answer is No. Were the colour deleted all the same, the second round would take
    // entry 12, and the last check would fail.
    from_popup('d').answers_box("Are you sure?", IDNO, "Delete");
    from_popup('d').answers_box("Are you sure?", IDYES, "Delete").presses(enter);
    edit();
    EXPECT_EQ(item()[field_def::colr], 12) << "the row below the deleted one";
    EXPECT_FALSE(stored(DefinitionTable::colours, 11));
    EXPECT_TRUE(stored(DefinitionTable::colours, 12));
}

TEST_F(ResourceLists, SayWhenTheFontsFileCannotKeepAColour) {
    write_file("fonts.WYN", "damaged");
    opens_field_property("Color").clicks(row(2), Button::right).types("n");
    user().types("Alarm").presses(tab).types("Yellow").presses(enter);
    user().answers_box("The fonts file cannot be written").presses(enter);
    edit();
    EXPECT_EQ(read_file("fonts.WYN"), "damaged");
}

TEST_F(ResourceLists, ThePopupMenuOpensOnTheRowThatWasClicked) {
    // Windows gives popup menus the class #32768. The menu is looked up at each call, because it
    // does not exist until some time after the click.
    const auto menu = [] { return FindWindowA("#32768", nullptr); };
    opens_field_property("Color").clicks(row(3), Button::right).waits_until([&] { return IsWindowVisible(menu()); });
    user()
        .does([&] {
            RECT list{};
            RECT popup{};
            GetWindowRect(editor_window("$propfnt"), &list);
            GetWindowRect(menu(), &popup);
            EXPECT_TRUE(PtInRect(&list, POINT{popup.left, popup.top}));
        })
        .presses(escape)
        .presses(escape);
    edit();
}

TEST_F(ResourceLists, DefineANewFont) {
    opens_field_property("Font id");
    // The three Enters close the preview, the font dialog and the list in turn. The preview is
    // checked before the first, so it must work from the boxes and not from a stored font.
    from_popup('n')
        .types("Arial")
        .presses(tab)
        .types("12")
        .presses(tab)
        .types("30")
        .presses(alt + 'I')
        .presses(function_key(2))
        .does([] { EXPECT_EQ(get_preview_font_def()[font_def::height], 30) << "the preview before Enter"; })
        .presses(enter)
        .presses(enter)
        .presses(enter);
    edit();

    EXPECT_EQ(item()[field_def::font_id], 1);
    const RecordView font = stored(DefinitionTable::fonts, 1);
    EXPECT_EQ(trimmed(font[font_def::name]), "Arial");
    EXPECT_EQ(font[font_def::height], 30);
    EXPECT_EQ(font[font_def::italic], YesNo::yes);
}

TEST_F(ResourceLists, TakeANewFontFromTheSystemDialog) {
    configure("CDB", "0");
    opens_field_property("Font id");
    // Which font and size the down arrow reaches depends on the machine, so the check below asks
    // only for a height above zero.
    from_popup('n').waits_until(open_dialog).presses(down_arrow);
    user().does([] { answer_box(open_dialog(), IDOK); }).presses(enter);
    edit();
    EXPECT_EQ(item()[field_def::font_id], 1);
    EXPECT_GT(stored(DefinitionTable::fonts, 1)[font_def::height], 0);
}

TEST_F(ResourceLists, ChangeAndDeleteFonts) {
    for (const int height : {10, 120}) define_font(height);
    panel().field("ITEM").with(field_def::font_id, 1);
    opens_field_property("Font id");
    // The deletion leaves the cursor on font 2, so the change that follows applies to it. Only
    // underlining is touched there, which is why the height of 120 has to survive.
    from_popup('d').answers_box("Are you sure?", IDYES, "Delete");
    from_popup('c').presses(alt + 'U').presses(enter).presses(enter);
    edit();

    EXPECT_EQ(item()[field_def::font_id], 2) << "the row below the deleted one";
    EXPECT_FALSE(stored(DefinitionTable::fonts, 1));
    EXPECT_EQ(stored(DefinitionTable::fonts, 2)[font_def::underline], YesNo::yes);
    EXPECT_EQ(stored(DefinitionTable::fonts, 2)[font_def::height], 120) << "more than the dialog can show";
}

TEST_F(ResourceLists, DeletingTheLastFontLeavesTheDefaultChosen) {
    define_font(10);
    panel().field("ITEM").with(field_def::font_id, 1);
    opens_field_property("Font id");
    from_popup('d').answers_box("Are you sure?", IDYES, "Delete").presses(enter);
    edit();
    EXPECT_FALSE(stored(DefinitionTable::fonts, 1));
    EXPECT_EQ(item()[field_def::font_id], 0);
}

TEST_F(ResourceLists, ChooseAMenuUnlessItsEditorIsCancelled) {
    store(MenuBuilder{"OWNMENU"}.option(1, "Own"));
    store(MenuBuilder{"SHARED"}.option(2, "Shared"));
    panel().menu("OWNMENU");
    // Enter on the row above opens the menu editor, and Escape there must undo the choice in the
    // panel and in the session alike.
    opens_panel_property("Menu").presses(up_arrow).presses(enter).presses(escape);
    user().does([] {
        EXPECT_EQ(edited_panel()[panel_def::menu_name], Name{"OWNMENU"});
        EXPECT_EQ(session.menu[menu_def::name], Name{"OWNMENU"});
    });
    user().clicks(row(4)).clicks(on_field("$menupan", "OK"));
    edit();
    EXPECT_EQ(session.menu[menu_def::name], Name{"SHARED"});
    EXPECT_NE(edited_panel()[panel_def::menu_rows], 0);
}

TEST_F(ResourceLists, TakeADeletedMenuOffThePanel) {
    store(MenuBuilder{"OWNMENU"}.option(1, "Own"));
    panel().menu("OWNMENU");
    opens_panel_property("Menu");
    from_popup('d').answers_box("This action may effect other panels!", IDYES);
    edit();
    EXPECT_FALSE(edited_panel()[panel_def::menu_name].given());
}

TEST_F(ResourceLists, AttachAndRemoveToolbars) {
    PanelBuilder toolbar{"$tbar001"};
    toolbar.cell(1, 1).size(1280, 32);
    store(toolbar);
    // Returns a check that runs later, so the name is captured by value. The session's toolbar
    // name counts only while the panel names a toolbar.
    const auto has_toolbar = [](Name name) {
        return [name] { EXPECT_EQ(edited_panel()[panel_def::toolbar_name].given() ? session.toolbar_name : "", name); };
    };
    opens_panel_property("Toolbar").clicks(row(3)).does(has_toolbar("$tbar001")).presses(enter);
    from_popup('n').does(has_toolbar("$tbar000"));
    user().presses(enter).clicks(row(1)).does(has_toolbar(""));
    edit();
    EXPECT_FALSE(session.toolbar_present);
}

TEST_F(ResourceLists, ToolbarSplitterSetsTheHeightOfTheToolbarArea) {
    const Place splitter = [] { return centre_of(editor_window("$spl3win")); };
    // The target is worked out when the drag runs, since the splitter moves from one drag to the
    // next; pixels is copied because the outer call is over by then.
    const auto moved_by = [&](int pixels) { return [=] { return POINT{splitter().x, splitter().y + pixels}; }; };
    // Of the screen window, which holds the panes.
    const auto below_its_top = [&](int pixels) {
        return [=] {
            RECT screen{};
            GetWindowRect(editor_window(editor::window_name::screen), &screen);
            return POINT{splitter().x, pixels >= 0 ? screen.top + pixels : screen.bottom + pixels};
        };
    };
    const auto screen_rows = [] { return find_window(editor::window_name::screen)[window_def::height]; };
    chooses(editor::menu_id::edit_toolbar).drags(splitter, moved_by(60));
    // The area starts 32 high, so the drag of 60 should bring it to 92, give or take 8.
    user().does([] { EXPECT_NEAR(editor::panes.toolbar_height, 32 + 60, 8); });
    // Near the bottom, it leaves the edit area only a few rows.
    user().drags(splitter, below_its_top(-6));
    // With 30 screen rows, for example, the toolbar area would be 4 * 25 = 100 high.
    user().does([&] { EXPECT_EQ(editor::panes.toolbar_height, 4 * (screen_rows() - 5)); });
    user().drags(splitter, below_its_top(24));
    edit();
    EXPECT_EQ(editor::panes.toolbar_height, 0);
}

TEST_F(ResourceLists, AMenuMadeOrChangedFromThePopupIsNotWrittenIntoTheRow) {
    store(MenuBuilder{"OWNMENU"}.option(1, "Own"));
    panel().menu("OWNMENU");
    opens_panel_property("Menu");
    from_popup('c').clicks(on_field("$menupan", "OK"));
    user().does([] {
        EXPECT_EQ(edited_panel()[panel_def::menu_name], Name{"OWNMENU"});
        EXPECT_FALSE(editor_window("$propfnt")) << "the list has ended";
    });
    user().presses(enter); // on the same row
    // The new menu was given no name, so the panel gets the editor's working name and not OWNMENU,
    // the name in the row.
    from_popup('n').clicks(on_field("$menupan", "OK"));
    edit();
    EXPECT_EQ(edited_panel()[panel_def::menu_name], Name{"$menu000"}) << "the menu editor's own working name";
    EXPECT_EQ(session.menu[menu_def::option_cnt], 2) << "the new menu's two lines";
}

} // namespace
} // namespace wyn::test
