// Between the edit window and the user's file.
#include "core/panel_file/open_files.h"
#include "core/panels/object_head.h"
#include "core/text/text.h"
#include "editor/files/file_dialog_data.h"
#include "editor/windows/editor_windows.h"
#include "tests/support/editor_test.h"

namespace wyn::test {
namespace {

namespace menu_id = editor::menu_id;
using editor::session;

// Follows the edited panel between the edit window and the user's file: saving, copying, deleting,
// opening, testing, previewing and undoing, with the questions and refusals on the way. A test
// first builds what the file holds, then queues the user's steps, and the call of edit() or
// edit_new_panel() plays them in a run of the editor. What is checked after that call is the file
// or the state that the run left in the session; what exists only while windows are up is checked
// inside a step. Some tests run the editor more than once and rely on unsaved work lasting from
// one run to the next.
class Saving : public EditorTest {
protected:
    // The user's file must be open under this name when this is called, since the result of the
    // search is used at once.
    static std::vector<uint8_t> stored(Name key) { return find_open_file(user_file)->read(key); }

    // Walks the records from the empty key on, each time asking for the one after the last key. A
    // blank follows each name, so the expected strings end in one as well: "MAIN ".
    static std::string keys_in_file() {
        std::string keys;
        const auto file = find_open_file(user_file);
        for (auto record = file->next({}, 0); record; record = file->next(record->key, 0))
            keys.append(trimmed(record->key.text())).append(" ");
        return keys;
    }

    void give_menu_and_toolbar(Name menu_name, Name toolbar_name) {
        store(MenuBuilder{menu_name}.submenu(1, "~File").option(2, "~Quit", key::f4).end());
        PanelBuilder toolbar{toolbar_name};
        // With a cell of one by one the sizes are in pixels, which is why the saved toolbar is
        // later expected to measure 400 by 40.
        toolbar.cell(1, 1).size(400, 40).entry("FIND").at(8, 8).size(80);
        store(toolbar);
        panel().menu(menu_name).with(panel_def::toolbar_name, toolbar_name);
    }

    // A stored panel with one item painted since: what the file held before is returned.
    std::string paint_unsaved_work() {
        // This entry is in the file from the start; the push button exists only in the edit
        // window. Two fields therefore mean that the work is still there.
        panel().entry("QTY").at(2, 4);
        user().clicks(in_editor(5, 5));
        chooses(menu_id::add_push_button);
        edit();
        return read_file(user_file);
    }

    // All that the designer has defined: not the handles, nor where the save lays the data out.
    static std::vector<std::string> definitions_of(const Panel& panel) {
        std::vector<std::string> parts;
        const auto add = [&](const EntryPlace& entry, auto... not_defined) {
            // The items left out are emptied in a copy, so the panel being compared keeps its own
            // values.
            DefinitionCopy copy{entry};
            const RecordView record = copy.view();
            (record.set(not_defined, {}), ...);
            for (const Part part : {Part::numeric, Part::character}) parts.emplace_back(as_text(record.part(part)));
            // Blanks at the end of the variable part do not count as a difference, while the
            // numeric and character parts are compared byte for byte.
            parts.emplace_back(trimmed(as_text(record.part(Part::variable))));
        };
        // A save works out these items of the panel anew, so they may differ though nothing was
        // redefined. The fields' handles and the repeats' prog_num are left out below for the same
        // reason: they are no part of the design.
        add(panel.place(), panel_def::initial_sw, panel_def::prog_len, panel_def::prog_cnt, panel_def::def_pb);
        for (const Static& text : panel.statics()) add(text.place());
        for (const Field& field : panel.fields()) add(field.place(), field_def::handle);
        for (const Group& group : panel.groups()) add(group.place());
        for (const Repeat& repeat : panel.repeats()) add(repeat.place(), repeat_def::prog_num);
        return parts;
    }
};

TEST_F(Saving, APanelThatIsOnlyOpenedKeepsItsDefinitions) {
    give_menu_and_toolbar("$menu005", "$tbar007");
    panel().title("Order").size(50, 12).with(panel_def::row, window_def::centre_on_screen).with(panel_def::colr, 7);
    panel().with(panel_def::help_key, key::f1).with(panel_def::msg_len, -1).with(panel_def::text_no_icons);
    panel().with(panel_def::double_click_not_enter).with(panel_def::curs_show, CursorShow::block);
    panel().with(panel_def::user_data, std::string(3000, 'u'));
    panel().with(panel_def::curs_keys,
                 words({key::left, 0, 0, key::f9, key::tab, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    panel().label("Quantity").at(1, 2).size(8, 1);
    panel().entry("QTY").at(1, 12).size(6).picture("ZZ9").range("001", "100");
    panel().check_box("RUSH", "~Rush").at(3, 2).size(8);
    panel().group({"RUSH"}).frame("Options").at(2, 1).size(12, 3);
    panel().custom("LINE").at(6, 2).size(10);
    panel().repeat({"LINE"}, 5, 2);
    std::vector<std::string> before;
    std::vector<uint8_t> menu;
    // Taken as the first step of the run, ahead of the test and the save that might alter the
    // definitions.
    user().does([&] {
        before = definitions_of(stored_panel());
        menu = stored("$menu005");
    });
    chooses(menu_id::test).presses(escape).answers_box("Continue testing?", IDNO);
    chooses(menu_id::save);
    edit();

    EXPECT_NE(stored_panel()[panel_def::prog_len], 0); // it has been written
    EXPECT_EQ(definitions_of(stored_panel()), before);
    EXPECT_EQ(stored("$menu005"), menu);
    // The menu and the toolbar keep their odd numbers, 005 and 007; a save under the same name
    // must not store second copies.
    EXPECT_EQ(keys_in_file(), "$menu005 $tbar007 MAIN ");
    const Panel toolbar = stored_panel("$tbar007");
    EXPECT_EQ(std::pair(toolbar[panel_def::width], toolbar[panel_def::height]), (std::pair<int16_t, int16_t>{400, 40}));
    // The toolbar's data follows directly on the panel's own, so its first field starts where the
    // panel's length ends.
    EXPECT_EQ(field_named(toolbar, "FIND")[field_def::prog_off], stored_panel()[panel_def::prog_len]);
}

TEST_F(Saving, ACopyGetsAMenuAndAToolbarOfItsOwn) {
    give_menu_and_toolbar("$menu001", "$tbar001"); // the editor's own file has a "$menu002"
    chooses(menu_id::save_as).presses(enter).types("A B").presses(enter).answers_box("Invalid COBOL name", IDCANCEL);
    // A name that begins with a blank is no name: it is asked for again.
    user().presses(home).presses(shift + end_key).types(" AB").presses(enter).does([] {
        EXPECT_FALSE(window_titled("New panel"));
    });
    // Home and Shift+End select the name that was refused, so that the next one typed replaces it
    // instead of being added to it.
    user().presses(home).presses(shift + end_key).types("MAIN").presses(enter).answers_box("already exists", IDCANCEL);
    user().presses(home).presses(shift + end_key).types("Copy").presses(enter);
    edit();
    // The number 002 is free in the user's file, and that alone counts, though the editor's own
    // file uses it for a menu.
    EXPECT_EQ(keys_in_file(), "$menu001 $menu002 $tbar001 $tbar002 Copy MAIN ");
    EXPECT_EQ(stored_panel("Copy")[panel_def::menu_name], Name{"$menu002"});
    EXPECT_EQ(stored_panel("Copy")[panel_def::toolbar_name], Name{"$tbar002"});
    EXPECT_EQ(stored_panel()[panel_def::menu_name], Name{"$menu001"});

    // After the save under a new name the copy is the panel being edited, so it is "Copy" that is
    // deleted and not MAIN. Its menu goes and its toolbar stays, as answered.
    chooses(menu_id::delete_panel).answers_box("Are you sure?", IDYES);
    user().answers_box("delete the menu", IDYES).answers_box("delete the toolbar", IDNO);
    edit();
    EXPECT_EQ(keys_in_file(), "$menu001 $tbar001 $tbar002 MAIN ");
    EXPECT_EQ(session.edited_panel_name, editor::unnamed_panel);
}

TEST_F(Saving, ASaveIntoAnotherFileAsksBeforeReplacingAndSparesItsMenus) {
    give_menu_and_toolbar("$menu001", "$tbar001");
    chooses(menu_id::add_entry);
    // The added entry is left unsaved by this run and is carried into the next, which names
    // another file.
    edit();
    // A byte for byte copy, so the other file already holds a MAIN as well as "$menu001" and
    // "$tbar001".
    write_file("other.pan", read_file(user_file));
    call_block().assign(editor_call::file_name, "other.pan");
    chooses(menu_id::save).answers_box("Panel already exists", IDCANCEL);
    user().does([] { EXPECT_EQ(read_file("other.pan"), read_file(user_file)); });
    chooses(menu_id::save).answers_box("Panel already exists", IDOK);
    // No box is answered here: once the replacement was agreed to, a further save into the same
    // file asks nothing.
    chooses(menu_id::save);
    edit();
    EXPECT_FALSE(session.modified);
    // The numbers 001 are taken by the other file's own menu and toolbar, so the panel's are
    // stored under the next ones and nothing there is overwritten.
    EXPECT_EQ(edited_panel()[panel_def::menu_name], Name{"$menu002"});
    EXPECT_EQ(edited_panel()[panel_def::toolbar_name], Name{"$tbar002"});
}

TEST_F(Saving, ASaveThatFailsSaysSoAndKeepsTheWork) {
    const std::string file = paint_unsaved_work();
    // As when the disk refuses: the editor finds its file open, but not for writing.
    open_file(user_file);
    // The file must be closed before it can be opened again with read access only.
    call(Function::close_file);
    open_file(user_file, FileMode::read);

    chooses(menu_id::save).answers_box("has not been saved");
    chooses(menu_id::save_as).types("OTHER").presses(enter).answers_box("has not been saved");
    // The steps after this one are still played, so a save that fails on the way out must keep the
    // editor running.
    chooses(menu_id::exit).answers_box("Do you wish to save", IDYES).answers_box("has not been saved");
    // Deleting writes to the file too. When that fails, the panel must also stay in the edit
    // window, which the count of two fields below shows.
    chooses(menu_id::delete_panel).answers_box("Are you sure?", IDYES).answers_box("nothing was deleted");
    edit();
    EXPECT_TRUE(session.modified);
    EXPECT_EQ(read_file(user_file), file);
    ASSERT_EQ(edited_panel().fields().size(), 2u);
    EXPECT_TRUE(window_titled("Ok", editor_window(editor::panel_edit_window)));

    // Opening for writing and closing again leaves no read-only file open, so the next run opens
    // it for itself and the waiting work can be saved.
    open_file(user_file);
    call(Function::close_file);
    user().presses(ctrl + 'S');
    edit();
    EXPECT_EQ(keys_in_file(), "MAIN ");
    EXPECT_EQ(stored_panel().fields().size(), 2u);
    EXPECT_EQ(stored_panel()[panel_def::width], 60);
}

TEST_F(Saving, AFileThatAnotherProgramHoldsIsNotSavedIntoAndTheWorkStays) {
    const std::string file = paint_unsaved_work();
    write_file("held.pan", file);
    // It may be read, but not written.
    const HANDLE held = CreateFileA("held.pan", GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    // While this handle is open, Windows refuses other programs an opening for writing, because
    // only reading is shared.
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    call_block().assign(editor_call::file_name, "held.pan");
    user().answers_box("File cannot be opened");
    // The file that the editor had is closed, and the title says so.
    user().does([] { EXPECT_EQ(text_of(editor_window(editor::window_name::main)), "WYN - no file"); });
    // With no file open, Ctrl+S has to ask for one. The held file is refused a second time, and
    // Escape then gives up the save without giving up the work.
    user().presses(ctrl + 'S').types(test_folder() + "\\held.pan").presses(enter).answers_box("File cannot be opened");
    user().presses(escape);
    edit();
    CloseHandle(held);
    EXPECT_EQ(read_file("held.pan"), file);
    EXPECT_TRUE(session.user_file_name.empty());
    EXPECT_TRUE(session.modified);
    EXPECT_EQ(edited_panel().fields().size(), 2u);

    // This file already holds a MAIN, from before the button was painted, hence the question.
    user().presses(ctrl + 'S').types(test_folder() + "\\user.pan").presses(enter).answers_box("Panel already exists");
    edit();
    EXPECT_FALSE(session.modified);
    // The editor has the file open under the whole path that it was given.
    const auto saved = find_open_file(session.user_file_name);
    ASSERT_TRUE(saved);
    // Made into a panel under a name of its own, so that the fields in the record can be counted.
    EXPECT_EQ(Panel::create(998, "$saved", saved->read("MAIN")).fields().size(), 2u);
}

TEST_F(Saving, DeletingAPanelNeverSavedNeedsAFileToDeleteFrom) {
    user().clicks(in_editor(5, 5));
    chooses(menu_id::add_push_button);
    // A first run leaves a panel with one button that was never saved; the runs below go on with
    // it.
    edit_new_panel();
    write_file("held.pan", read_file(user_file));
    const HANDLE held = CreateFileA("held.pan", GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    call_block().assign(editor_call::file_name, "held.pan");
    user().answers_box("File cannot be opened");
    // Without a file the user is asked for one, and giving none leaves the work as it was.
    chooses(menu_id::delete_panel).answers_box("Are you sure?", IDYES).presses(escape);
    edit();
    CloseHandle(held);
    EXPECT_TRUE(session.user_file_name.empty());
    EXPECT_EQ(edited_panel().fields().size(), 1u);

    // This time a file is named. The panel is not stored in it, yet the deletion goes through and
    // empties the edit window.
    chooses(menu_id::delete_panel).answers_box("Are you sure?", IDYES).types(test_folder() + "\\user.pan");
    user().presses(enter);
    edit();
    EXPECT_EQ(session.user_file_name, test_folder() + "\\user.pan");
    EXPECT_TRUE(edited_panel().fields().empty());
}

TEST_F(Saving, ThereIsNoSaveWhenTheMenuNumbersHaveRunOut) {
    // Numbers have three digits and are counted on from the highest in use: 999 leaves none,
    // although 001 to 998 are unused here.
    store(MenuBuilder{"$menu999"}.option(1, "Quit"));
    panel().menu("$menu999");
    chooses(menu_id::save_as).types("COPY").presses(enter).answers_box("No menu or toolbar number is free");
    edit();
    // The refusal comes before anything is written, so there is no COPY without its menu.
    EXPECT_EQ(keys_in_file(), "$menu999 MAIN ");
}

// Its menu is looked for in the user's file alone: the editor's own file and windows hold menus of their own.
TEST_F(Saving, AMenuThatTheFileLacksIsANewOneAndNeverTheEditorsOwn) {
    panel().menu("$menu002"); // the editor's own file has one of that name
    chooses(menu_id::save);
    edit();
    const std::vector<uint8_t> editors_own = find_open_file("wyn.pan")->read("$menu002");
    ASSERT_FALSE(editors_own.empty());
    // The save may leave the panel with a menu of another name, so both that one and the one under
    // the old name are compared.
    EXPECT_NE(stored(stored_panel()[panel_def::menu_name]), editors_own);
    EXPECT_NE(stored("$menu002"), editors_own);
}

TEST_F(Saving, WorkStaysUnsavedWhenTheOpenDialogIsCancelled) {
    give_menu_and_toolbar("$menu001", "$tbar001");
    PanelBuilder other{"OTHER"};
    store(other.with(panel_def::description, "The other of the two panels").cell(0, 0));
    chooses(menu_id::add_entry).presses(ctrl + 'O').answers_box("Do you wish to save", IDNO);
    // Answering No only allows the dialog to open. As no other panel was chosen, the entry still
    // counts as unsaved work, and the next Ctrl+O has to ask again.
    user().presses(escape);
    user().presses(ctrl + 'O').answers_box("Do you wish to save", IDNO);
    user().clicks(on_field("$openpan", editor::open_panel_dialog::row_name_id, 2)).clicks(on_field("$openpan", "OK"));
    user().does([] { EXPECT_EQ(session.edited_panel_name, Name{"OTHER"}); });
    // OTHER is saved first, so this Ctrl+O brings no question; Up then moves from its row to
    // MAIN's.
    user().presses(ctrl + 'S').presses(ctrl + 'O').presses(up_arrow).presses(enter);
    edit();
    // The panel was stored with a cell of 0 by 0; the save puts the usual height in its place.
    EXPECT_EQ(stored_panel("OTHER")[panel_def::cell_height], 16);
    EXPECT_EQ(session.edited_panel_name, Name{"MAIN"});
    EXPECT_TRUE(edited_panel().fields().empty());
}

// A cell below nothing would make the edit-time panel and its window of a negative size.
TEST_F(Saving, ANegativeCellSizeIsEditedAndSavedAsEightBySixteen) {
    panel().cell(-8, -16);
    // Checked while the window is up, since the sizes must be positive for editing already and not
    // only once saved.
    user().does([] {
        EXPECT_EQ(edited_panel()[panel_def::width], 160);
        EXPECT_EQ(edited_panel()[panel_def::height], 60);
    });
    chooses(menu_id::save);
    edit();
    EXPECT_EQ(stored_panel()[panel_def::cell_width], 8);
    EXPECT_EQ(stored_panel()[panel_def::cell_height], 16);
}

TEST_F(Saving, UndoIsItsOwnRedoOnAPanelThatWasNeverSaved) {
    // Counts the windows as well as the definitions, because an undo has to bring both back. The
    // count is captured by value, as the check runs long after this call has returned.
    const auto has_fields = [](size_t count) {
        return [count] {
            EXPECT_EQ(edited_panel().fields().size(), count);
            EXPECT_EQ(windows_in(editor_window(editor::panel_edit_window)).size(), count);
        };
    };
    // At this point there is nothing to undo, and the key must do no harm to the steps that
    // follow.
    user().presses(ctrl + 'Z');
    chooses(menu_id::add_entry).presses(down_arrow, 3);
    chooses(menu_id::add_push_button).does(has_fields(2));
    // The first undo takes the button away, leaving one field; the second undoes that undo and
    // gives two again.
    user().presses(ctrl + 'Z').does(has_fields(1)).presses(ctrl + 'Z').does(has_fields(2));
    edit_new_panel();
    EXPECT_TRUE(session.modified);
}

TEST_F(Saving, UndoGoesBackPastATestButNotPastAPreview) {
    const auto has_fields = [](size_t count) { return [count] { EXPECT_EQ(edited_panel().fields().size(), count); }; };
    chooses(menu_id::add_entry);
    chooses(menu_id::test).presses(escape).answers_box("Continue testing?", IDNO);
    // The test came after the entry was added, yet the undo still reaches the entry and leaves no
    // field.
    user().presses(ctrl + 'Z').does(has_fields(0));
    chooses(menu_id::add_entry);
    chooses(menu_id::preview).presses(enter);
    // After the preview the same key changes nothing: the one entry remains.
    user().presses(ctrl + 'Z').does(has_fields(1));
    edit();
}

// Its definition is read and set again once the panel has named the icon, and the title comes through whole.
TEST_F(Saving, ATestWindowWithAnIconShowsThePanelsWholeTitle) {
    panel().title("Orders of the northern depots").with(panel_def::panel_icon, true);
    chooses(menu_id::test)
        .does([] { EXPECT_EQ(text_of(editor_window("MAIN")), "Orders of the northern depots"); })
        .presses(escape)
        .answers_box("Continue testing?", IDNO);
    edit();
}

TEST_F(Saving, ThePreviewSetsTheSizeAndLeavesACentredPanelCentred) {
    panel()
        .size(40, 10)
        .with(panel_def::row, window_def::centre_on_screen)
        .with(panel_def::col, window_def::centre_on_screen);
    chooses(menu_id::preview).does([] {
        RECT frame{};
        GetWindowRect(editor_window("MAIN"), &frame);
        // The frame grows by 80 by 32 pixels. With cells of 8 by 16 that is 10 columns and 2 rows,
        // so 40 by 10 becomes 50 by 12. The window is moved too, which must not replace the
        // centring by a fixed place.
        MoveWindow(editor_window("MAIN"), 40, 40, frame.right - frame.left + 80, frame.bottom - frame.top + 32, TRUE);
    });
    user().presses(enter).presses(ctrl + 'S');
    edit();
    EXPECT_EQ(stored_panel()[panel_def::width], 50);
    EXPECT_EQ(stored_panel()[panel_def::height], 12);
    EXPECT_EQ(stored_panel()[panel_def::row], window_def::centre_on_screen);
}

TEST_F(Saving, ASubpanelIsEditedInItsContainerAndRemindsOfIt) {
    PanelBuilder page{"PAGE"};
    page.size(20, 4).with(panel_def::row, 0).with(panel_def::col, 0).entry("NOTE").size(8);
    contain(page).at(3, 4).size(20, 4);
    chooses(menu_id::show_subpanels);
    // The subpanel's place is shown by a panel of this name inside the edit window.
    user().does([] { EXPECT_TRUE(find_loaded_object("winpan01", session.panel_window_id)); });
    user().presses(ctrl + 'S').presses(ctrl + 'O').types("PAGE").presses(enter);
    user().presses(ctrl + 'S').answers_box("Please also regenerate container panel - MAIN");
    user().presses(ctrl + 'G').answers_box("Please generate container panel - MAIN - rather");
    // The reminder comes once more when the subpanel is about to be left. The answer No keeps it
    // in the editor.
    chooses(menu_id::open_file).answers_box("Did you regenerate", IDNO);
    edit();
    EXPECT_EQ(keys_in_file(), "MAIN PAGE ");
    EXPECT_EQ(stored_panel("PAGE")[panel_def::width], 20);
    EXPECT_EQ(stored_panel()[panel_def::width], 60);
}

// The places of the subpanels are panels of the edit window too; clicks must still reach the container's fields,
// also once an undo has shown it again.
TEST_F(Saving, AContainerShownWithItsSubpanelsTakesClicksOnItsOwnFields) {
    PanelBuilder page{"PAGE"};
    page.size(20, 4).with(panel_def::row, 0).with(panel_def::col, 0).entry("NOTE").size(8);
    contain(page).at(3, 4).size(20, 4);
    panel().custom("CODE").at(10, 2).size(6);
    panel().custom("KEPT").at(12, 2).size(6);
    chooses(menu_id::show_subpanels);
    user().clicks(in_editor(10, 3));
    // CODE is deleted and brought back, so finding it afterwards shows that the undo worked. KEPT
    // is deleted after the undo, so its absence shows that the second click reached it.
    chooses(menu_id::delete_item).presses(ctrl + 'Z');
    user().clicks(in_editor(12, 3));
    chooses(menu_id::delete_item);
    edit();
    EXPECT_TRUE(field_named(edited_panel(), "CODE"));
    EXPECT_FALSE(field_named(edited_panel(), "KEPT"));
}

TEST_F(Saving, ASubpanelIsTestedInItsContainerWithItsUnsavedChanges) {
    PanelBuilder page{"PAGE"};
    page.size(20, 4).with(panel_def::row, 3).with(panel_def::col, 4).entry("NOTE").at(2, 10).size(8);
    panel().title("Outer").with(panel_def::row, 5).with(panel_def::col, 7);
    // A subpanel on demand does not come up with its container by itself, so the test has to see
    // to it that the edited one is shown.
    contain(page).with(field_def::curs_skip, Usage::subpanel_on_demand);
    chooses(menu_id::show_subpanels).presses(ctrl + 'O').types("PAGE").presses(enter);
    // Where the container goes on the screen is no place in the edit window, which shows it from its corner.
    user().does([] {
        const Panel container{find_loaded_object("MAIN", session.panel_window_id)};
        ASSERT_TRUE(container);
        EXPECT_EQ(container[panel_def::row], 0);
        EXPECT_EQ(container[panel_def::col], 0);
    });
    // The first Ctrl+Z takes the button away and the second puts it back, so the test must show a
    // button that no file holds yet.
    chooses(menu_id::add_push_button).presses(ctrl + 'Z').presses(ctrl + 'Z').presses(ctrl + 'T');
    user().does([] { EXPECT_TRUE(window_titled("Ok", editor_window("MAIN"))); });
    user().presses(escape).answers_box("Continue testing?", IDNO);
    user().presses(ctrl + 'S').answers_box("Please also regenerate");
    edit();
    EXPECT_FALSE(window_titled("Outer"));
    const Panel saved = stored_panel("PAGE");
    EXPECT_EQ(saved.fields().size(), 2u);
    // The place inside the container, 3 and 4, is the subpanel's own and is saved unchanged,
    // although it was edited and tested within another panel.
    EXPECT_EQ((std::vector<int>{saved[panel_def::row], saved[panel_def::col], saved[panel_def::width]}),
              (std::vector<int>{3, 4, 20}));
}

// With "?FSW" a panel is looked for in the current file alone, so the test takes the subpanels from the user's.
TEST_F(Saving, TheTestFindsTheSubpanelsWhereOnlyTheCurrentFileIsSearched) {
    configure("FSW", "1");
    PanelBuilder page{"PAGE"};
    page.size(20, 4).entry("NOTE").size(8);
    contain(page).at(3, 4).size(20, 4);
    // Has to be looked for during the test, as its window is gone once the test is ended.
    chooses(menu_id::test).does([] { EXPECT_TRUE(find_loaded_object("PAGE", any_window)); });
    user().presses(escape).answers_box("Continue testing?", IDNO);
    edit();
}

TEST_F(Saving, WithoutCommonDialogsFilesAreChosenInTheEditorsOwn) {
    configure("CDB", "1");
    CreateDirectoryA("work", nullptr);
    // The name goes into the first field and the folder is added to the end of the second, so the
    // file will be made in "work".
    chooses(menu_id::new_file).types("shop").presses(tab).presses(end_key).types("work").presses(tab);
    user().presses(enter).answers_box("no extension", IDCANCEL);
    user().clicks(on_field("$newfile", 1)).presses(end_key).types(".pan").presses(enter);
    user().does([] { EXPECT_EQ(session.user_file_name, test_folder() + "\\work\\shop.pan"); });
    // Only a name is typed, but the chooser is still in "work", where shop.pan now exists.
    chooses(menu_id::new_file)
        .types("shop.pan")
        .presses(enter)
        .answers_box("File already exists", IDCANCEL)
        .presses(escape);

    // Five backspaces remove "\work" from the end of the folder, which leads back to the test's
    // own folder.
    chooses(menu_id::open_file).presses(tab).presses(end_key).presses(backspace, 5).presses(tab);
    // In the list, the letter moves to the entry that begins with it, here user.pan.
    user().types("u").presses(enter);
    edit_new_panel();
    EXPECT_EQ(session.user_file_name, test_folder() + "\\user.pan");
}

TEST_F(Saving, ANameTypedInTheOwnChooserIsTakenInTheFolderPickedFromTheList) {
    configure("CDB", "1");
    const Place work_folder = [] {
        // The chooser's list boxes are tried in turn, each search starting after the last one
        // found, until one holds the folder. A folder stands in such a list in square brackets.
        for (HWND list = nullptr; (list = FindWindowExA(editor_window("$filelis"), list, "ListBox", nullptr));) {
            const LRESULT index = SendMessageA(list, LB_FINDSTRINGEXACT, -1, reinterpret_cast<LPARAM>("[work]"));
            if (index < 0) continue;
            RECT entry{};
            SendMessageA(list, LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&entry));
            POINT middle{(entry.left + entry.right) / 2, (entry.top + entry.bottom) / 2};
            // The list gives the entry's rectangle relative to itself, while a click needs a place
            // on the screen.
            ClientToScreen(list, &middle);
            return middle;
        }
        ADD_FAILURE() << "no folder list shows the folder";
        return POINT{};
    };
    // The folder must exist before the chooser opens, or its list would not show it.
    user().does([] {
        CreateDirectoryA("work", nullptr);
        write_file("work\\shop.pan", read_file(user_file));
    });
    chooses(menu_id::open_file).types("shop.pan").clicks(work_folder).presses(enter);
    edit();
    EXPECT_EQ(session.user_file_name, test_folder() + "\\work\\shop.pan");
}

TEST_F(Saving, AFileNamedWithSlashesIsClosedWhenAnotherIsOpened) {
    configure("CDB", "1");
    // The same file as the "w/shop.pan" typed below, but written with its whole path and
    // backslashes. The editor must bring both to one name, or it could not find the file again to
    // close it.
    const std::string shop = test_folder() + "\\w\\shop.pan";
    user().does([] {
        CreateDirectoryA("w", nullptr);
        write_file("w\\shop.pan", read_file(user_file));
    });
    chooses(menu_id::open_file).types("w/shop.pan").presses(enter);
    user().does([&] { EXPECT_TRUE(find_open_file(shop)); });
    chooses(menu_id::open_file).types("user.pan").presses(enter);
    edit();
    EXPECT_EQ(session.user_file_name, test_folder() + "\\user.pan");
    EXPECT_FALSE(find_open_file(shop)) << "still held open";
}

// A file that fails to open or to be made has closed the user's file by then; giving up goes back to it.
TEST_F(Saving, GivingUpAfterAFileFailedKeepsTheFileThatWasOpen) {
    configure("CDB", "1");
    const struct {
        int menu;
        const char* name;
        const char* box;
        int answer;
    } cases[] = {{menu_id::open_file, "missing.pan", "File does not exist - create it?", IDNO},
                 {menu_id::new_file, "plain", "File name with no extension may cause problems", IDCANCEL}};
    for (const auto& [menu, name, box, answer] : cases) {
        chooses(menu).types(name).presses(enter).answers_box(box, answer).presses(escape);
        // Each case is a run of its own, so the next one starts with the user's file open again.
        edit();
        EXPECT_EQ(session.user_file_name, user_file) << name;
        EXPECT_TRUE(find_open_file(user_file)) << name;
        EXPECT_EQ(text_of(editor_window(editor::window_name::main)), std::string{"WYN - "} + user_file) << name;
    }
}

TEST_F(Saving, AChosenPictureReplacesOnlyTheNameInTheFieldsValue) {
    write_file("art\\new.bmp", "");
    // The value has 8 characters in front, then 12 for the file's name, then this rest of 604. The
    // rest must come back whole although the text box cannot show it.
    const std::string rest = "2/16" + std::string(600, 'x'); // more than the text box holds
    panel().add_field(ControlKind::image, "ART").at(2, 2).size(6, 3).initial("PREFIX  old.bmp     " + rest);
    user().clicks(in_editor(3, 4));
    chooses(menu_id::choose_image).types(test_folder() + "\\art\\new.bmp").presses(enter);
    // The picture's folder is not among those searched, which brings a notice; the name is taken
    // all the same.
    user().answers_box("Directory not found in search path");
    edit();
    EXPECT_EQ(field_named(edited_panel(), "ART")[field_def::initial_val], "PREFIX  new.bmp     " + rest);
}

TEST_F(Saving, AControlListLeftWithNothingChosenLeavesTheField) {
    const std::string value = "PREFIX  old.ocx     Old/Click/";
    panel()
        .add_field(ControlKind::image, "CHART")
        .at(2, 2)
        .size(6, 3)
        .with(field_def::type, FieldType::hosted_control)
        .initial(value);
    user().clicks(in_editor(3, 4));
    chooses(menu_id::choose_image)
        .does([] {
            const HWND list = FindWindowExA(editor_window("$ocxlist"), nullptr, "ListBox", nullptr);
            ASSERT_TRUE(list);
            // Index -1 clears the list's selection, so Enter confirms the dialog with no entry
            // chosen.
            SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
        })
        .presses(enter);
    edit();
    EXPECT_EQ(field_named(edited_panel(), "CHART")[field_def::initial_val], value);
}

TEST_F(Saving, AChosenControlGivesItsFileAndNameToTheField) {
    panel()
        .add_field(ControlKind::image, "CHART")
        .at(2, 2)
        .size(6, 3)
        .with(field_def::type, FieldType::hosted_control)
        .initial("PREFIX  old.ocx     Old/Click/");
    // Filled during the run with whatever control this machine lists first, so the expected value
    // is built from it afterwards.
    std::string entry;
    user().clicks(in_editor(3, 4));
    chooses(menu_id::choose_image).presses(home).does([&] {
        const HWND list = FindWindowExA(editor_window("$ocxlist"), nullptr, "ListBox", nullptr);
        ASSERT_GT(SendMessageA(list, LB_GETCOUNT, 0, 0), 0);
        // The length leaves out the closing null, which LB_GETTEXT writes as well; it falls on the
        // string's own terminator.
        entry.resize(SendMessageA(list, LB_GETTEXTLEN, 0, 0));
        SendMessageA(list, LB_GETTEXT, 0, reinterpret_cast<LPARAM>(entry.data()));
    });
    user().presses(enter);
    edit();
    // Such as "Some.Control.1 - C:\windows\system32\some.ocx".
    const std::string file = entry.substr(entry.find_last_of("\\:") + 1);
    const std::string control = entry.substr(0, entry.find(" -"));
    // The name has 12 characters in the field's value; a longer one could not be compared in this
    // way.
    ASSERT_LE(file.size(), 12u);
    // The 8 characters in front stay, the file is padded to 12, and the new control's name
    // replaces all of "Old/Click/", the old event included.
    EXPECT_EQ(field_named(edited_panel(), "CHART")[field_def::initial_val], "PREFIX  " + padded(file, 12) + control);
}

} // namespace
} // namespace wyn::test
