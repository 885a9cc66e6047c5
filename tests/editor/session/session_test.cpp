// Function code 65 as its callers use it, and the editor's own windows.
#include "core/files/registry.h"
#include "core/panel_file/open_files.h"
#include "core/window_table/window_table.h"
#include "editor/windows/editor_windows.h"
#include "editor/windows/panes.h"
#include "tests/support/editor_test.h"
#include "tests/support/test_window.h"

namespace wyn::test {
namespace {

namespace menu_id = editor::menu_id;
namespace tool_key = editor::tool_key;
namespace window_name = editor::window_name;
using editor::session;

// Drives the editor as a calling program does. Steps given to user() and chooses() are queued
// first and take place inside the next call of the editor; the test then reads the answer from the
// call block, or the state from session, editor::panes and the registry. A step queued after the
// call it is meant for would miss it.
class Session : public EditorTest {
protected:
    static constexpr char settings_key[] = "Software\\Vantor\\WYN\\Editor";

    // The lists stay in the call block, so one take_over() holds for all later calls until the
    // next one. A plain number is handed back instead of being carried out; 1000 plus the number
    // lets the editor carry it out first and hand it back afterwards.
    void take_over(const std::vector<int>& keys, const std::vector<int>& choices) {
        call_block().assign(editor_call::key_list, words(keys));
        call_block().assign(editor_call::menu_list, words(choices));
    }

    // Calls the editor; answers KEY, MENU-ID for a menu choice, the cursor and the item there.
    std::vector<int> handed_back() {
        EXPECT_EQ(call_editor(), rc::ok);
        const RecordBuffer& block = call_block();
        // MENU-ID counts only together with key::menu. For any other key the answer has 0 in its
        // place, so that whatever the block holds there does not enter the comparison.
        return {block[editor_call::key], block[editor_call::key] == key::menu ? block[editor_call::menu_id] : 0,
                block[editor_call::cursor_row], block[editor_call::cursor_col], block[editor_call::item]};
    }

    static std::string title() { return text_of(editor_window(window_name::main)); }
    static int width_of(Name window) { return find_window(window)[window_def::width]; }
    static int height_of(Name window) { return find_window(window)[window_def::height]; }
    // A value that cannot be read answers "none", which no expected string of digits can match.
    static std::string setting(const std::string& name) {
        return read_registry_string(settings_key, name, 20).value_or("none");
    }
    // A main window of the caller's own, beside the editor's, with one entry field.
    static void show_beside_the_editor(Conversation& own) {
        // The editor's main window is 316 columns wide at first, so column 340 lies clear of it
        // and a click on NOTE is not covered.
        own.window_record().set(window_def::col, 340);
        own.window_record().set(window_def::bor_type, WindowBorder::main);
        own.panel().size(20, 10).entry("NOTE");
        own.display();
    }
    // Takes a cell and answers a place that is worked out when the input is due, because the
    // window may not be open, or may have moved, when the step is queued. A cell is 2 pixels wide
    // and 4 high, and the added 1 lands inside it: row 20, column 256 is pixel x 513, y 81.
    static Place in_screen_window(int row, int col) {
        return [=] { return on_screen(editor_window(window_name::screen), {col * 2 + 1, row * 4 + 1}); };
    }
};

TEST_F(Session, WithoutACallBlockItRunsUntilItsWindowIsClosed) {
    Conversation own{"CALLERS"};
    show_beside_the_editor(own);
    // Input in a window of the caller's own only brings the editor back.
    user().clicks(own.on("NOTE")).does([] {
        EXPECT_EQ(title(), "WYN - no file");
        // Posted, not sent: the step returns before the window handles the close, so the editor is
        // not shut down from within the step.
        PostMessageA(editor_window(window_name::main), WM_CLOSE, 0, 0);
    });
    // This two-word record starting with -1 goes in place of a call block. Nothing can be handed
    // back through it, so the click in the caller's window does not end the call; closing the main
    // window does.
    const Guarded record{words({-1, 0})};
    EXPECT_EQ(call(Function::edit_panels, record.address()), rc::ok);
    EXPECT_TRUE(user().finished());
    // The library's session has ended with the editor's.
    EXPECT_TRUE(all_windows().empty());
    EXPECT_FALSE(window_titled("WYN - no file"));
    EXPECT_FALSE(file_exists("WYN.000"));
}

// A plain TEST without the fixture: the damaged file has to be in place before the editor starts.
// Once the box is answered with OK, the call gives up with rc::cannot.
TEST(SessionStart, FailsWithAMessageWhenItsOwnFileIsDamaged) {
    write_file("wyn.pan", "no panel file");
    user().answers_box("Cannot open file", IDOK, "wyn.pan");
    EXPECT_EQ(call(Function::edit_panels, RecordBuffer{editor_call::layout}), rc::cannot);
    EXPECT_TRUE(user().finished());
}

TEST_F(Session, TheCallerTakesOverMenuChoicesAndKeys) {
    panel().entry("QTY").at(2, 4);
    panel().label("Name").at(5, 2).size(6, 1);
    edit();
    // F5, the add-entry tool, the right click and delete_item are handed back undone; 1600 and
    // 1000 + add_entry are carried out first. The 0 in front does not end either list, since the
    // entries behind it take effect.
    take_over({0, key::f5, tool_key::add_entry, key::click_right, 1600},
              {0, menu_id::delete_item, 1000 + menu_id::add_entry});

    user().clicks(in_editor(2, 6));
    // A choice in neither list does not end the call: the same call goes on to delete_item, which
    // is the one handed back.
    chooses(77); // which nobody knows
    chooses(menu_id::delete_item);
    EXPECT_EQ(handed_back(), (std::vector<int>{key::menu, menu_id::delete_item, 2, 6, id_of("QTY")}));
    // Still one field: delete_item stands in the list without the 1000, so QTY has not been
    // deleted.
    EXPECT_EQ(edited_panel().fields().size(), 1u);

    user().clicks(in_editor(8, 3));
    chooses(menu_id::add_entry);
    // Here the entry was added before the call came back, so the item under the cursor at row 8,
    // column 3 is already the new one, 2.
    EXPECT_EQ(handed_back(), (std::vector<int>{key::menu, menu_id::add_entry, 8, 3, 2}));

    clicks_tool(tool_key::add_entry);
    EXPECT_EQ(handed_back(), (std::vector<int>{tool_key::add_entry, 0, 8, 3, 2}));
    clicks_tool(600);
    EXPECT_EQ(handed_back().front(), 600);
    // Two fields are QTY and the entry from the menu. The add-entry tool was handed back without
    // being carried out and added no third.
    EXPECT_EQ(edited_panel().fields().size(), 2u);

    // The arrow is not in the key list, so the editor handles it itself: the cursor goes from row
    // 8 to row 7, where there is no item, and only F5 ends the call.
    user().presses(up_arrow).presses(function_key(5));
    EXPECT_EQ(handed_back(), (std::vector<int>{key::f5, 0, 7, 3, editor::item::panel}));

    user().clicks(in_editor(5, 4), Button::right);
    EXPECT_EQ(handed_back(), (std::vector<int>{key::click_right, 0, 5, 4, editor::item::static_text}));
    // For a static text the block also tells where the text starts, here row 5, column 2, and not
    // the clicked cell at column 4.
    EXPECT_EQ(call_block()[editor_call::static_row], 5);
    EXPECT_EQ(call_block()[editor_call::static_col], 2);
}

TEST_F(Session, F1InTheEditedPanelIsHandedBackWhetherOrNotItRunsFirst) {
    panel().entry("QTY").at(2, 4);
    edit();
    // The braces around key::f1 make it an int like the sum beside it; a braced list in a
    // range-for must have one element type.
    for (const int entry : {int{key::f1}, 1000 + key::f1}) {
        take_over({entry}, {});
        user().clicks(in_editor(2, 6)).presses(function_key(1));
        EXPECT_EQ(handed_back(), (std::vector<int>{key::f1, 0, 2, 6, id_of("QTY")})) << entry;
    }
}

TEST_F(Session, AMenuChoiceTakenOverLeavesTheToolbarBeingEditedButAToolButtonDoesNotAndMarksAChange) {
    PanelBuilder toolbar{"$tbar001"};
    toolbar.cell(1, 1).size(400, 40).entry("FIND").at(8, 8).size(80);
    store(toolbar);
    panel().with(panel_def::toolbar_name, "$tbar001");
    edit();
    // Neither entry has the 1000 added, so the editor carries out neither the save nor the button.
    // What differs below comes from handing them back alone.
    take_over({600}, {menu_id::save});

    // F3 turns the editing to the toolbar that the panel names. The menu choice leaves it there,
    // while the tool button goes back to MAIN and sets modified.
    user().presses(function_key(3));
    chooses(menu_id::save);
    EXPECT_EQ(handed_back().front(), key::menu);
    EXPECT_EQ(session.edit_target_name, Name{"$tbar001"});
    EXPECT_FALSE(session.modified);
    // Whatever the caller will do with it, the panel may be undone to what it was.
    clicks_tool(600);
    EXPECT_EQ(handed_back().front(), 600);
    EXPECT_EQ(session.edit_target_name, Name{"MAIN"});
    EXPECT_TRUE(session.modified);
}

TEST_F(Session, TheCallerIsToldOfEachNewItemWhenItAsks) {
    panel().entry("QTY").at(2, 4);
    edit();
    // Putting this key into the list is how a caller asks to be told; the editor then ends the
    // call with it when the item changes.
    take_over({key::editor_item_changed}, {});
    user().clicks(in_editor(2, 5));
    EXPECT_EQ(handed_back(), (std::vector<int>{key::editor_item_changed, 0, 2, 5, id_of("QTY")}));
    // Escape leaves the cursor and the item as they were, and the call still comes back with the
    // same five values.
    user().presses(escape);
    EXPECT_EQ(handed_back(), (std::vector<int>{key::editor_item_changed, 0, 2, 5, id_of("QTY")}));
    // The panes are laid out anew, and the property list with them.
    user()
        .clicks([] {
            return on_screen(editor_window(window_name::main), {500, 6});
        })
        .does([] {
            RECT frame{};
            HWND main = editor_window(window_name::main);
            GetWindowRect(main, &frame);
            MoveWindow(main, frame.left, frame.top, frame.right - frame.left + 40, frame.bottom - frame.top, TRUE);
        });
    // Only the item is compared here: after the click in the main window and the new layout it
    // must still be QTY.
    EXPECT_EQ(handed_back()[4], id_of("QTY"));
    EXPECT_EQ(call_block()[editor_call::key], key::editor_item_changed);
    EXPECT_FALSE(session.modified);
}

TEST_F(Session, InputInTheCallersOwnWindowIsHandedBack) {
    edit();
    Conversation own{"CALLERS"};
    show_beside_the_editor(own);
    user().clicks(own.on("NOTE"));
    EXPECT_EQ(handed_back().front(), key::switch_window);
    // PANEL-NAME tells the caller which of its panels has the input.
    EXPECT_EQ(call_block()[editor_call::panel_name], Name{"CALLERS"});
}

TEST_F(Session, InputInACallersWindowWithoutAPanelIsHandedBackWithNoName) {
    edit();
    // The window is named CALLERS but holds no panel. The name handed back is that of a panel, so
    // it must be empty and not the window's.
    TestWindow own{"CALLERS"};
    own.at(0, 340).size(20, 10).open();
    user().clicks([&] { return on_screen(own.handle(), {20, 20}); });
    EXPECT_EQ(handed_back().front(), key::switch_window);
    EXPECT_FALSE(Name{call_block()[editor_call::panel_name]}.given());
}

// The frames around the edit window are the editor's own, as much as the edit window: a click there is no input
// for the caller.
TEST_F(Session, AClickInTheFrameOfTheEditAreaIsNotHandedBack) {
    edit();
    Conversation own{"CALLERS"};
    show_beside_the_editor(own);
    // Pixel column 0 belongs to the frame itself, because the edit area starts 2 pixels further
    // in. Had this first click ended the call, PANEL-NAME would not be CALLERS.
    user().clicks([] { return on_screen(editor_window(window_name::edit_frame), {0, 40}); }).clicks(own.on("NOTE"));
    EXPECT_EQ(handed_back().front(), key::switch_window);
    EXPECT_EQ(call_block()[editor_call::panel_name], Name{"CALLERS"});
}

// The editor's loops wait for a switch of window. Input that cannot be taken, because the window no longer holds
// the panel asked for, is one: to the window where the input stands, or such a loop would wait on for ever.
TEST_F(Session, InputThatCannotBeTakenIsASwitchToTheCurrentWindow) {
    edit();
    editor::focus_tree_window();
    // The record is filled by hand with a key from a panel that no window holds, and
    // get_editor_input() is called directly, without the editor's main loop.
    session.converse.set(converse_data::key, key::enter);
    session.converse.set(converse_data::next_panel, Name{"GONE"});
    EXPECT_EQ(editor::get_editor_input(), key::switch_window);
    EXPECT_EQ(session.converse[converse_data::next_panel], window_name::tree);
}

TEST_F(Session, TheCallBlockOpensPanelsAndAsksAboutUnsavedWork) {
    PanelBuilder other{"OTHER"};
    store(other);
    edit();
    // With RUN set to no, a call acts on the other fields of the block and returns without taking
    // input. The F5 put into KEY shows it, since a call that runs would write its own key there.
    call_block().set(editor_call::run, YesNo::no);
    call_block().set(editor_call::changed, YesNo::yes);
    call_block().set(editor_call::key, key::f5);
    call_editor();
    EXPECT_EQ(call_block()[editor_call::key], key::f5) << "a call that only opens does not run the editor";
    EXPECT_TRUE(session.modified);

    // CHANGED has three values: yes sets the modified mark, no clears it, and unset leaves it
    // alone. The mark from the first call therefore still stands, and opening OTHER asks first;
    // Cancel keeps MAIN.
    call_block().set(editor_call::changed, YesNo::unset);
    call_block().set(editor_call::panel_name, "OTHER");
    user().answers_box("Do you wish to save your work?", IDCANCEL);
    call_editor();
    EXPECT_EQ(session.edited_panel_name, Name{"MAIN"});

    // PANEL-NAME still says OTHER. With the mark cleared, the same request opens the panel and no
    // box is expected.
    call_block().set(editor_call::changed, YesNo::no);
    call_editor();
    EXPECT_EQ(session.edited_panel_name, Name{"OTHER"});
}

TEST_F(Session, AShorterFileNameLeavesNothingOfTheEarlierOne) {
    call_block().set(editor_call::run, YesNo::no);
    // The order matters: the second name, 5 characters long, overwrites one of 17, and any rest of
    // the longer one would show up in the title.
    for (const std::string name : {"a - long name.pan", "b.pan"}) {
        ASSERT_EQ(create_file(name), rc::ok);
        // The new file is closed again so that it is the editor, not this test, that opens it by
        // name.
        call(Function::close_file);
        call_block().assign(editor_call::file_name, name);
        call_editor();
        EXPECT_EQ(title(), "WYN - " + name);
    }
    // Opening the second file has closed the first.
    EXPECT_FALSE(find_open_file("a - long name.pan"));
    user().act();
}

TEST_F(Session, ANewFileNameIsWarnedOfOnlyWithoutAPointBeforeItsEnd) {
    ASSERT_TRUE(CreateDirectoryA("old.files", nullptr));
    edit();
    call_block().set(editor_call::run, YesNo::no);
    // The only point is in the folder's name, and the question still comes: a point in the path
    // before the file name does not count.
    call_block().assign(editor_call::file_name, "old.files\\plain");
    user().answers_box("File does not exist - create it?", IDYES);
    call_editor();
    EXPECT_TRUE(user().finished());
    EXPECT_TRUE(file_exists("old.files\\plain"));
}

TEST_F(Session, AShortCallBlockIsNeitherReadNorWrittenPastItsEnd) {
    // An exit choice would fill MENU-ID too in a full block, as KEY and MENU-ID show in
    // ASecondSessionStartsClean. Here there is no room for it, and the call still has to succeed.
    const Guarded block{words({0, 8, 2, 0, 0, 0})}; // of the numeric part, only KEY
    chooses(menu_id::exit);
    EXPECT_EQ(call(Function::edit_panels, block.address()), rc::ok);
    EXPECT_EQ(editor_call::view(block.address())[editor_call::key], key::menu);
}

TEST_F(Session, ASecondSessionStartsClean) {
    panel().entry("QTY").at(2, 4);
    // These choices leave the first session with a changed panel and a toolbar in editing, so that
    // there is something that could leak into the second.
    chooses(menu_id::edit_toolbar);
    chooses(menu_id::add_push_button);
    edit();
    ASSERT_TRUE(session.modified);
    Conversation own{"CALLERS"};
    show_beside_the_editor(own);
    // The session ends although there is unsaved work, and no question is expected. The block is
    // answered as if the user had chosen Exit.
    call_block().set(editor_call::end_session, YesNo::yes);
    call_editor();
    EXPECT_EQ(call_block()[editor_call::key], key::menu);
    EXPECT_EQ(call_block()[editor_call::menu_id], menu_id::exit);
    // The caller's own session goes on.
    EXPECT_EQ(all_windows().size(), 1u);
    EXPECT_TRUE(find_window("CALLERS"));
    EXPECT_FALSE(find_open_file(user_file));

    call_block().set(editor_call::end_session, YesNo::unset);
    // The following steps would otherwise look at session before the new one has been opened.
    // Ctrl+Z and Ctrl+V must then bring back nothing from the first session: no field and no
    // toolbar window.
    user()
        .waits_until([] { return session.edit_session_open; })
        .does([] {
            EXPECT_FALSE(session.modified);
            EXPECT_EQ(session.edit_target_name, editor::unnamed_panel);
        })
        .presses(ctrl + 'Z')
        .presses(ctrl + 'V')
        .does([] {
            EXPECT_EQ(title(), "WYN - no file");
            EXPECT_TRUE(edited_panel().fields().empty());
            EXPECT_FALSE(find_window(editor::toolbar_edit_window));
        });
    // The entry shows that the empty panel can be edited, and it is also the change that makes
    // Exit ask about saving.
    chooses(menu_id::add_entry).does([] { EXPECT_EQ(edited_panel().fields().size(), 1u); });
    chooses(menu_id::exit).answers_box("Do you wish to save your work?", IDNO);
    EXPECT_EQ(call_editor(), rc::ok);
    EXPECT_FALSE(session.edit_session_open);
}

TEST_F(Session, ThePanesFollowTheWindowAndTheSplittersAndAreRemembered) {
    user().does([] {
        RECT frame{};
        HWND main = editor_window(window_name::main);
        GetWindowRect(main, &frame);
        // 168 pixels are 84 columns and 120 pixels are 30 rows, so the window grows from 316 by 90
        // cells to 400 by 120, the size found in the registry below.
        MoveWindow(main, frame.left, frame.top, frame.right - frame.left + 168, frame.bottom - frame.top + 120, TRUE);
    });
    // The property column keeps its 140 columns and the splitter its 5, so the edit frame takes
    // all the added width: 400 - 140 - 5 = 255.
    user().does([] { EXPECT_EQ(width_of(window_name::edit_frame), 400 - 140 - 5); });
    // Moving the column splitter 42 columns to the right narrows the column from 140 to about 98.
    // The drag after it moves the pane splitter up 20 rows, which brings the property frame from
    // about 40 rows to 60.
    user().drags(in_screen_window(20, 256), in_screen_window(20, 298));
    user().drags(in_screen_window(68, 350), in_screen_window(48, 350));
    edit();
    EXPECT_NEAR(width_of(window_name::properties), 100, 2);
    EXPECT_NEAR(height_of(window_name::property_frame), 60, 1);
    // The exact width depends on where within the splitter the drag took hold, so it is kept to
    // compare with the next session.
    const int column = width_of(window_name::property_frame);

    chooses(menu_id::exit);
    call_editor();
    EXPECT_EQ(setting("Width") + setting("Height") + setting("MinMax"), "004000012000000");
    EXPECT_EQ(setting("GenTemplate"), "wyn.cbx");

    user().waits_until([] { return session.edit_session_open; }).does([=] {
        EXPECT_EQ(width_of(window_name::main), 400);
        EXPECT_EQ(width_of(window_name::property_frame), column);
    });
    // The splitter lies in the 5 columns before the property column, so 400 - column - 4 is its
    // second column. Dropped at 380, it leaves too little room, and the column disappears.
    user().drags(in_screen_window(20, 400 - column - 4), in_screen_window(20, 380));
    chooses(menu_id::exit);
    call_editor();
    EXPECT_EQ(editor::panes.property_column_width, 0);
    // A hidden column has width 0 in the panes but is saved as 50, not as 0.
    EXPECT_EQ(setting("PropWidth"), "00050");
}

// A window made smaller has nothing to scroll: the panes follow it.
TEST_F(Session, TheWheelDoesNotScrollThePanesOfAWindowMadeSmaller) {
    // Answers a step that checks the three values, labelled with the place where the wheel was
    // turned. Row 11 is where the screen window starts in the main window: 90 rows less its 79.
    const auto no_pane_has_moved = [](const char* after) {
        return [=] {
            EXPECT_EQ(find_window(window_name::main)[window_def::vert_disp], 0) << after;
            EXPECT_EQ(find_window(window_name::screen)[window_def::row], 11) << after;
            EXPECT_EQ(find_window(window_name::screen)[window_def::vert_disp], 0) << after;
        };
    };
    user().does([] {
        RECT frame{};
        HWND main = editor_window(window_name::main);
        GetWindowRect(main, &frame);
        MoveWindow(main, frame.left, frame.top, frame.right - frame.left - 100, frame.bottom - frame.top - 80, TRUE);
    });
    // First the pointer merely rests over the pane while the wheel turns; the next line clicks
    // there before turning it. Neither way may scroll.
    user().points_at(in_screen_window(1, 40)).turns_wheel(-2).does(no_pane_has_moved("in the main window"));
    user().clicks(in_screen_window(1, 40)).turns_wheel(-2).does(no_pane_has_moved("in the screen window"));
    user().clicks(in_editor(2, 2));
    edit();
}

TEST_F(Session, ASplitterDraggedToItsEndHidesThePaneBehindIt) {
    // In the screen window, 316 by 79 cells, the column splitter is at column 172 and the pane splitter at row 38.
    user().drags(in_screen_window(20, 172), in_screen_window(20, 10));
    user().drags(in_screen_window(38, 100), in_screen_window(2, 100));
    edit();
    const auto place_of = [](Name window) {
        const Window found = find_window(window);
        return std::vector<int>{found[window_def::row], found[window_def::col], found[window_def::width],
                                found[window_def::height]};
    };
    // A hidden pane is not closed but parked outside the window at a size of 50: columns -50 to 0
    // for the edit frame, rows -50 to 0 for the tree frame.
    EXPECT_EQ(place_of(window_name::edit_frame), (std::vector<int>{5, -50, 50, 73}));
    EXPECT_EQ(place_of(window_name::tree_frame), (std::vector<int>{-50, 0, 314, 50}));
    EXPECT_EQ(place_of(window_name::property_frame), (std::vector<int>{4, 0, 314, 74}));
    // Its rows are two of its cells high.
    EXPECT_EQ(find_window(window_name::properties)[window_def::cell_height], 8);
    // The edit area's header is as wide as the room the column leaves it: less than none.
    call_named(Function::activate_internal, window_name::screen);
    RecordBuffer header{static_def::layout};
    header.set(static_def::id, 1);
    ASSERT_EQ(call(Function::get_static_def, header), rc::ok);
    // This comes to -4 columns, or -40 in the unit used here. The negative width is kept and not
    // raised to 0.
    EXPECT_EQ(header[static_def::width], (316 - 314 - 6) * 10);
}

// The edit area stands a column into its frame, and neither of them takes the panes' grey.
TEST_F(Session, TheEditAreaStandsAColumnIntoItsFrame) {
    user().does([] {
        // ClientToScreen gives the inside corner of the frame, without any border, so the 2 pixels
        // measured are exactly one column.
        POINT client{0, 0};
        ClientToScreen(editor_window(window_name::edit_frame), &client);
        RECT owner{};
        GetWindowRect(editor_window(window_name::edit_owner), &owner);
        EXPECT_EQ(owner.left - client.x, 2);
        EXPECT_EQ(owner.top, client.y);
    });
    edit();
    EXPECT_EQ(find_window(window_name::edit_owner)[window_def::col], 1);
    EXPECT_EQ(find_window(window_name::edit_owner)[window_def::colr], 0);
    EXPECT_EQ(find_window(window_name::edit_frame)[window_def::colr], 0);
    EXPECT_EQ(find_window(window_name::screen)[window_def::colr], editor::pane_colour);
}

// The column that the last session left as wide as the window leaves no room for the edit area at first, and a
// low window none for the edit window; items can still be added.
TEST_F(Session, SavedSizesThatLeaveNoRoomForTheEditAreaStillLetItemsBeAdded) {
    write_registry_string(settings_key, "Height", "00020");
    // Of 316 columns, 314 for the property column and 5 for the splitter would leave -3; the edit
    // frame gets 0 instead.
    write_registry_string(settings_key, "PropWidth", "00314");
    chooses(menu_id::add_entry);
    edit();
    EXPECT_EQ(width_of(window_name::edit_frame), 0);
    EXPECT_EQ(edited_panel().fields().size(), 1u);
}

// A saved size is the number that its first five digits make; a value without digits is 0, not missing.
TEST_F(Session, ASavedSizeIsReadFromItsFirstFiveDigits) {
    // The letters are passed over and 00300 is read as 300. The empty PropWidth gives 0, where a
    // missing one would give the usual 140.
    write_registry_string(settings_key, "Width", "w00300x");
    write_registry_string(settings_key, "PropWidth", "");
    edit();
    EXPECT_EQ(width_of(window_name::main), 300);
    EXPECT_EQ(editor::panes.property_column_width, 0);
}

TEST_F(Session, AMaximisedWindowComesBackMaximisedAndKeepsItsNormalSize) {
    write_registry_string(settings_key, "MinMax", "00001");
    edit();
    EXPECT_TRUE(IsZoomed(editor_window(window_name::main)));
    RECT client{};
    GetClientRect(editor_window(window_name::main), &client);
    // Two pixels make a column, and an odd pixel left over is allowed for.
    EXPECT_NEAR(width_of(window_name::main), client.right / 2, 1);
    EXPECT_EQ(width_of(window_name::edit_frame), width_of(window_name::main) - 140 - 5);
    chooses(menu_id::exit);
    call_editor();
    // Width and Height are still the normal 316 by 90, not the maximised size; only MinMax, 00001,
    // says that the window was maximised.
    EXPECT_EQ(setting("Width") + setting("Height") + setting("MinMax"), "003160009000001");
}

TEST_F(Session, AWindowThatStartsMinimisedHasItsPanesWhenRestored) {
    write_registry_string(settings_key, "MinMax", "00002");
    user().does([] {
        EXPECT_TRUE(IsIconic(editor_window(window_name::main)));
        // The window is restored while the editor is already running, so the panes must be laid
        // out at that moment for the add-entry choice to have an edit area.
        ShowWindow(editor_window(window_name::main), SW_RESTORE);
    });
    chooses(menu_id::add_entry);
    edit();
    EXPECT_EQ(width_of(window_name::main), 316);
    EXPECT_NEAR(width_of(window_name::edit_frame), 316 - 140 - 5, 1);
    EXPECT_EQ(edited_panel().fields().size(), 1u);
}

TEST_F(Session, TheFormsEditorHasRulersThatPassInputOn) {
    call_named(Function::set_prefix, "DLK");
    edit();
    EXPECT_EQ(editor::read_window_def(window_name::vertical_ruler)[window_def::height], 2000);
    // The click on the ruler must not hold the input there: the next click still reaches the
    // edited panel, and the entry is added at its row 3.
    user().clicks([] { return on_screen(editor_window(window_name::horizontal_ruler), {50, 5}); });
    user().clicks(in_editor(3, 4));
    chooses(menu_id::add_entry);
    edit();
    ASSERT_EQ(edited_panel().fields().size(), 1u);
    EXPECT_EQ(edited_panel().fields().front()[field_def::row], 3);
}

// The rulers leave a strip of their owner open beside them; it must be painted however the window grows.
TEST_F(Session, TheStripsBesideTheRulersStayPaintedWhenTheWindowIsResized) {
    call_named(Function::set_prefix, "DLK");
    const auto resize_by = [](int wider, int higher) {
        return [=] {
            RECT frame{};
            HWND main = editor_window(window_name::main);
            GetWindowRect(main, &frame);
            MoveWindow(main, frame.left, frame.top, frame.right - frame.left + wider, frame.bottom - frame.top + higher,
                       TRUE);
        };
    };
    const auto strips_are_painted = [] {
        HWND owner = editor_window(window_name::edit_owner);
        RECT client{};
        GetClientRect(owner, &client);
        // The corner where the two strips meet gives the colour to compare with. The strips are
        // sampled every 7 pixels, at y 11 along the top and x 11 down the left side.
        const COLORREF corner = pixel_at(owner, 4, 4);
        // A failing ASSERT leaves only this lambda, so the first bad pixel is reported and the
        // remaining steps still run.
        for (int x = 20; x < client.right; x += 7) ASSERT_EQ(pixel_at(owner, x, 11), corner) << "at x " << x;
        for (int y = 20; y < client.bottom; y += 7) ASSERT_EQ(pixel_at(owner, 11, y), corner) << "at y " << y;
    };
    user().does(resize_by(300, 200)).does(strips_are_painted);
    // Shrinking first and then growing uncovers parts of the strips that had been cut off, a
    // different case from growing alone.
    user().does(resize_by(-200, -150)).does(resize_by(400, 300)).does(strips_are_painted);
    edit();
}

TEST_F(Session, TheHelpMenuTellsTheVersionAndTheKeys) {
    chooses(menu_id::about).answers_box("WYN panel editor, version 1.");
    chooses(menu_id::help_index).does([] { EXPECT_TRUE(window_titled("Keys of the editor")); });
    // The list of keys is closed by Escape; neither it nor the version box may count as a change
    // to the panel.
    user().presses(escape);
    edit();
    EXPECT_FALSE(window_titled("Keys of the editor"));
    EXPECT_FALSE(session.modified);
}

} // namespace
} // namespace wyn::test
