/*
 * Runs conversations with a container panel, MAIN, whose fields hold further panels, and checks
 * where the input goes, which event each call reports and where typed text lands in the shared
 * data. The fixture describes the panels in memory; the first converse() stores the subpanels in a
 * file and opens the window, so a test has to finish its panel changes before that. User actions
 * are queued ahead and carried out while the library waits for input. The position of a letter in
 * the twenty bytes then tells which panel received it.
 */
#include "core/panels/current.h"
#include "core/window_table/window_table.h"
#include "tests/support/definitions.h"
#include "tests/support/library_test.h"

#include <array>
#include <string>
#include <vector>

namespace wyn::test {
namespace {

// MAIN has a field, two subwindows and another field, in that tab order. All panels share twenty bytes of data.
class Container : public LibraryTest {
protected:
    // The offsets divide the data into five parts of four bytes: FIRST at 0, LEFT at 4, RIGHT at
    // 8, a popup or the picture buttons at 12, and LAST at 16. A subpanel's part comes from its
    // own TEXT field.
    Container() {
        panel().size(60, 16).with(panel_def::container);
        panel().entry("FIRST").at(0, 1).length(4).offset(0);
        subpanel_field("LEFT");
        subpanel_field("RIGHT");
        panel().entry("LAST").at(14, 1).length(4).offset(16);
        describe(left, 4, 4);
        describe(right, 8, 130);
    }

    // The initial value carries the name of the panel to show, which is how the field and the
    // stored panel come together. The builder is returned so that callers can add a key or another
    // usage.
    FieldBuilder& subpanel_field(const char* name) {
        return panel()
            .add_field(ControlKind::subpanel, name)
            .length(8)
            .size(8)
            .at(2, 1)
            .initial(name)
            .with(field_def::prog_len, 0)
            .with(field_def::own_prog_len);
    }

    static void describe(Conversation& sub, int offset, int col) {
        sub.panel().size(24, 6).with(panel_def::row, 12).with(panel_def::col, col).with(panel_def::title_rows, 0);
        sub.panel().with(panel_def::win_bor_type, WindowBorder::none).entry("TEXT").at(1, 1).length(4).offset(offset);
    }

    // The key is made a control key of all three panels so that it works wherever the cursor
    // stands. The popup's field also has to exist before the panels are stored.
    void add_popup(KeyCode key) {
        subpanel_field("POPUP").with(field_def::curs_skip, Usage::subpanel_popup).with(field_def::help_key, key);
        // The cast gives the list one element type; without it, the fixture's own pointer type
        // would differ from that of the members.
        for (Conversation* each : {static_cast<Conversation*>(this), &left, &right}) each->panel().control_keys({key});
        describe(popup, 12, 60);
    }

    // MAIN is not written here, only the panels that are fetched by name. POPUP is written even
    // when no field refers to it.
    void store_panels() {
        create_file("app.pan");
        for (Conversation* sub : {&left, &right, &popup}) sub->panel().write();
    }

    KeyCode converse() {
        // Only while MAIN has no window are the panels stored, so later calls go on with the open
        // container and leave the file alone. Tests that call open() or the library function
        // directly have to store the panels themselves.
        if (!find_window("MAIN")) store_panels();
        return Conversation::converse();
    }

    std::string_view program_data() { return slice(as_text(field_area()), 0, 20); }
    Name next_subpanel() { return data()[converse_data::next_subpanel]; }

    // A vertical splitter between LEFT and RIGHT, which stand side by side.
    void add_splitter(Conversation& splitter) {
        splitter.panel().size(1, 16).with(panel_def::win_bor_type, WindowBorder::vertical_splitter);
        splitter.panel().with(panel_def::col, 100).with(panel_def::title_rows, 0);
        subpanel_field("SPLIT");
        panel().with(panel_def::size_children_to_fit);
        window_record().set(window_def::size_children_to_fit, true);
        // The positions from the constructor are replaced so that LEFT starts at column 0, the
        // splitter at 100 and RIGHT at 104. This has to happen before the panels are written
        // below.
        left.panel().with(panel_def::row, 0).with(panel_def::col, 0);
        right.panel().with(panel_def::row, 0).with(panel_def::col, 104);
        store_panels();
        splitter.panel().write();
        open();
    }

    struct PictureButton {
        std::string name;
        char value;
        int key;
    };

    // Two picture radio buttons of one group, at columns 1 and 10, whose value goes to byte 12 of the data.
    void add_picture_buttons(const std::array<PictureButton, 2>& buttons) {
        // Both buttons share byte 12 and differ in their value, so that byte tells which of them
        // is pressed. The group is formed afterwards because it refers to the buttons by name.
        for (size_t i = 0; i < buttons.size(); ++i) {
            FieldBuilder& button = panel().add_field(ControlKind::image, buttons[i].name).length(1);
            button.at(10, i == 0 ? 1 : 10).size(4, 2).values(std::string(1, buttons[i].value)).offset(12);
            button.with(field_def::type, FieldType::bitmap_radio_button).with(field_def::help_key, buttons[i].key);
            button.with(field_def::item_len, 0).initial("        none.bmp");
        }
        panel().group({buttons[0].name, buttons[1].name}).with(group_def::select_type, SelectType::single);
    }

    // A toolbar "TOOLS" whose one button, Save, gives F2; the container opens in a new window that carries it.
    void add_toolbar() {
        PanelBuilder tools{"TOOLS"};
        tools.cell(1, 1).size(320, 32).with(panel_def::row, 0);
        tools.button("Save", key::f2).at(4, 4).size(60, 24);
        // This creates the file, so it has to come before TOOLS and MAIN are written.
        store_panels();
        tools.write();
        panel().with(panel_def::toolbar_name, "TOOLS").write();
        data().set(converse_data::new_window, YesNo::yes);
    }

    Place toolbar_save_button() {
        // The button is looked up when the place is used, not when it is made, because the window
        // may not exist yet. The search starts at the parent of the container's window, since the
        // toolbar lies outside that window.
        return [this] { return centre_of(window_titled("Save", GetParent(window_handle()))); };
    }

    Conversation left{"LEFT"}, right{"RIGHT"}, popup{"POPUP"};
};

TEST_F(Container, TabWalksThroughTheSubpanelsAndBack) {
    fill_bytes(field_area(), ' ');
    user().types("a").presses(tab).types("b").presses(tab).types("c").presses(tab).types("d");
    // After "d" in LAST, Shift+Tab goes back into RIGHT, and Enter is pressed there. That is why
    // RIGHT is the last subpanel although LAST was the last field typed into.
    user().presses(shift + tab).presses(enter);
    EXPECT_EQ(converse(), key::enter);
    EXPECT_EQ(program_data(), "a   b   c       d   ");
    EXPECT_EQ(data()[converse_data::next_panel], Name{"MAIN"});
    EXPECT_EQ(data()[converse_data::last_subpanel], Name{"RIGHT"});
    EXPECT_EQ(data()[converse_data::switch_sw], SwitchMode::keep_inside);
}

class ContainerWithRepeat : public Container, public testing::WithParamInterface<RepeatTabbing> {};

TEST_P(ContainerWithRepeat, TabGoesOnFromTheLastRowIntoTheNextSubpanel) {
    // The repeat has a single row, so the row that Tab leaves is also the last one. Whatever the
    // tabbing mode, the next stop must be RIGHT and not the same field again.
    left.panel().repeat({"TEXT"}, 1, 1).with(repeat_def::tab_sw, GetParam());
    fill_bytes(field_area(), ' ');
    user().types("a").presses(tab).types("b").presses(tab).types("c").presses(enter);
    EXPECT_EQ(converse(), key::enter);
    EXPECT_EQ(program_data(), "a   b   c           ");
}

INSTANTIATE_TEST_SUITE_P(Tabbing, ContainerWithRepeat,
                         testing::Values(RepeatTabbing::one_row, RepeatTabbing::visible_rows, RepeatTabbing::all_rows));

TEST_F(Container, TheNextSessionKnowsNothingOfTheLastOnesContainer) {
    user().presses(enter);
    ASSERT_EQ(converse(), key::enter);
    ASSERT_EQ(call(Function::end_session), rc::ok);

    // This panel has the container's name but is an ordinary one in a window of another name.
    // Anything remembered about the old container would be applied to it by mistake.
    Conversation plain{"MAIN"};
    plain.window_record().set(window_def::name, Name{"PLAIN"});
    plain.panel().entry("NAME").length(4);
    user().types("x").presses(enter);
    EXPECT_EQ(plain.converse(), key::enter);
    EXPECT_EQ(plain.value_of("NAME"), "x   ");
}

TEST_F(Container, APanelThatIsNoContainerLeavesTheProgramInTheWindowNamedAsItsSubpanel) {
    Conversation plain{"PLAIN"};
    plain.panel().size(20, 8).entry("CODE");
    plain.window_record().set(window_def::col, 300);
    store_panels();
    open();
    plain.display();
    // PLAIN was displayed last and is current here. The call answers not_found, yet it has moved
    // on to the window called MAIN by then.
    plain.data().set(converse_data::next_subpanel, "MAIN");
    EXPECT_EQ(call(Function::get_input, plain.data().address()), rc::not_found);
    EXPECT_EQ(current.window[window_def::name], Name{"MAIN"});
}

// The container's own name is a subpanel's name like any other: the program finds it where it put it.
TEST_F(Container, InputStartsInTheContainerPanelWhenTheProgramNamesIt) {
    fill_bytes(field_area(), ' ');
    data().set(converse_data::next_subpanel, "MAIN");
    user().types("a").presses(enter);
    EXPECT_EQ(converse(), key::enter);
    EXPECT_EQ(program_data().substr(0, 4), "a   ");
    EXPECT_EQ(next_subpanel(), Name{"MAIN"});
    EXPECT_EQ(data()[converse_data::next_panel], Name{"MAIN"});
}

TEST_F(Container, InputStartsInTheSubpanelThatTheProgramNames) {
    // Entry is to be reported for RIGHT, and still the first converse answers Enter: starting in
    // the subpanel that the program itself named does not count as entering it.
    right.panel().with(panel_def::return_on_window_entry);
    data().set(converse_data::next_subpanel, "RIGHT");
    user().types("c").presses(enter);
    EXPECT_EQ(converse(), key::enter);
    EXPECT_EQ(program_data().substr(8, 4), "c   ");

    data().set(converse_data::next_subpanel, "NOWHERE");
    EXPECT_EQ(call(Function::converse_panel, data().address()), rc::not_found);
    // A name that is not found fails the call but leaves the container's window where it was.
    EXPECT_EQ(first_window(), find_window("MAIN"));
    data().set(converse_data::next_subpanel, ""); // blanks name none
    user().presses(escape);
    EXPECT_EQ(converse(), key::escape);
}

TEST_F(Container, ReportsOpeningLeavingAndEnteringInSuccessiveCalls) {
    left.panel().with(panel_def::return_on_window_open).with(panel_def::return_on_window_exit);
    right.panel().with(panel_def::return_on_window_entry);
    EXPECT_EQ(converse(), key::window_opened);
    EXPECT_EQ(next_subpanel(), Name{"LEFT"});

    // One click causes two events, and a call reports only one. The exit from LEFT comes first;
    // the next call needs no user action, because the entry into RIGHT is already waiting. Only
    // the third call takes input.
    user().clicks(right.on("TEXT"));
    EXPECT_EQ(converse(), key::window_exited);
    EXPECT_EQ(converse(), key::window_entered);
    EXPECT_EQ(next_subpanel(), Name{"RIGHT"});
    user().types("c").presses(enter);
    EXPECT_EQ(converse(), key::enter);
    EXPECT_EQ(program_data().substr(8, 4), "c   ");
}

// Only a window that is still there is reported as opened: the program may have closed it in the meantime.
TEST_F(Container, AWindowClosedBeforeItsOpeningIsToldIsNotReported) {
    left.panel().with(panel_def::return_on_window_open);
    right.panel().with(panel_def::return_on_window_open);
    EXPECT_EQ(converse(), key::window_opened);
    EXPECT_EQ(next_subpanel(), Name{"LEFT"});

    // RIGHT's opening is still waiting to be told when its window is closed here. The next call
    // has to drop it and wait for input, which goes to LEFT, the subpanel still named in the
    // record.
    call_named(Function::activate_internal, "RIGHT");
    call(Function::close_window);
    user().types("b").presses(enter);
    EXPECT_EQ(call(Function::get_input, data().address()), rc::ok);
    EXPECT_EQ(data()[converse_data::key], key::enter);
    EXPECT_EQ(program_data().substr(4, 4), "b   ");
}

TEST_F(Container, AnEventStillToBeToldWaitsThroughTheConverseOfAnotherPanel) {
    left.panel().with(panel_def::return_on_window_exit);
    right.panel().with(panel_def::return_on_window_entry);
    data().set(converse_data::next_subpanel, "LEFT");
    user().clicks(right.on("TEXT"));
    // The click has also entered RIGHT, and that event is now held back. The dialog opened and
    // closed below must not use it up.
    EXPECT_EQ(converse(), key::window_exited);

    Conversation dialog{"DIALOG"};
    dialog.panel().size(20, 8).entry("CODE");
    dialog.display();
    call(Function::close_window);
    data().set(converse_data::next_subpanel, "");
    // The time limit keeps the test from hanging: if the event had been lost, the call would end
    // after a second with another key.
    data().set(converse_data::wait_sw, WaitMode::seconds);
    data().set(converse_data::timeout, 1);
    EXPECT_EQ(converse(), key::window_entered);
}

TEST_F(Container, AProgramControlledFieldReturnsWhenItsSubpanelIsLeft) {
    left.panel().field("TEXT").with(field_def::prog_ctrl, ProgramControl::on_exit);
    data().set(converse_data::next_subpanel, "LEFT");
    user().clicks(on("LAST"));
    EXPECT_EQ(converse(), key::ctrl_field);
    // The field id belongs to the subpanel's panel, while the subpanel name is blank, because the
    // cursor has already moved on to LAST in the container itself.
    EXPECT_EQ(data()[converse_data::last_fld_id], left.id_of("TEXT"));
    EXPECT_FALSE(next_subpanel().given());
}

TEST_F(Container, APopupKeepsItsChangesOnEnterAndDropsThemOnEscape) {
    add_popup(key::f5);
    fill_bytes(field_area(), ' ');
    // The first Enter only closes the popup and keeps its text. The "a" then goes into FIRST
    // again, and the second Enter ends the converse.
    user().presses(function_key(5)).types("keep").presses(enter).types("a").presses(enter);
    EXPECT_EQ(converse(), key::enter);
    EXPECT_EQ(program_data(), "a           keep    ");

    // Tab moves off the field before Escape, so the text dropped is one that had already been
    // completed, not just one still being typed. The bytes from 12 on keep "keep".
    user().presses(function_key(5)).types("drop").presses(tab).presses(escape).presses(enter);
    EXPECT_EQ(converse(), key::enter);
    EXPECT_EQ(program_data(), "a           keep    ");
    EXPECT_FALSE(find_window("POPUP"));
}

// The container's buttons and mnemonics do not reach into the popup: its Enter closes it.
TEST_F(Container, APopupTakesEnterBeforeTheContainersDefaultButton) {
    add_popup(key::f5);
    panel().button("OK", key::f9).at(14, 20).default_button();
    fill_bytes(field_area(), ' ');
    // Of the two Enters, the first goes to the popup and the second presses OK, which answers with
    // F9.
    user().presses(function_key(5)).types("keep").presses(enter).presses(enter);
    EXPECT_EQ(converse(), key::f9);
    EXPECT_EQ(program_data(), "            keep    ");
    EXPECT_FALSE(find_window("POPUP"));
}

// Nor does a mnemonic of the container lead out of an open popup, also when the program takes switches.
TEST_F(Container, APopupKeepsTheContainersMnemonicsToItself) {
    add_popup(key::f5);
    panel().button("~Print", key::f8).at(14, 35);
    data().set(converse_data::switch_sw, SwitchMode::report);
    fill_bytes(field_area(), ' ');
    // Had the mnemonic reached ~Print, the converse would have ended with F8 and the popup's text
    // would be missing from the data.
    user().presses(function_key(5)).presses(alt + 'P').types("keep").presses(enter).presses(enter);
    EXPECT_EQ(converse(), key::enter);
    EXPECT_EQ(program_data(), "            keep    ");
    EXPECT_FALSE(find_window("POPUP"));
}

TEST_F(Container, APopupOpenedByTheProgramReportsHowItClosed) {
    add_popup(key::f5);
    popup.panel().with(panel_def::return_on_window_close);
    data().set(converse_data::next_subpanel, "POPUP");
    // The action runs while the converse is waiting, when the popup has its window. Closing that
    // window reports window_closed as the key and Escape, the way it closed, in the menu id.
    user().does([this] { PostMessageA(popup.window_handle(), WM_CLOSE, 0, 0); });
    EXPECT_EQ(converse(), key::window_closed);
    EXPECT_EQ(data()[converse_data::menu_id], key::escape);
    EXPECT_FALSE(next_subpanel().given());
}

TEST_F(Container, ASubpanelsKeyRaisesIt) {
    panel().control_keys({key::f6}).field("RIGHT").with(field_def::help_key, key::f6);
    user().presses(function_key(6)).types("c").presses(enter);
    EXPECT_EQ(converse(), key::enter);
    EXPECT_EQ(program_data().substr(8, 4), "c   ");
}

TEST_F(Container, ItsButtonsAnswerFromInsideASubpanel) {
    panel().button("OK", key::f9).at(14, 20).default_button();
    panel().button("~Print", key::f8).at(14, 35);
    data().set(converse_data::next_subpanel, "LEFT");
    // Enter inside LEFT presses the container's default button, but the text typed in the subpanel
    // must have reached the data before the call returns.
    user().types("b").presses(enter);
    EXPECT_EQ(converse(), key::f9);
    EXPECT_EQ(program_data().substr(4, 4), "b   ");

    data().set(converse_data::next_subpanel, "LEFT");
    // The field id is looked up in LEFT, since the subpanel named in the record is the one that
    // the id applies to.
    data().set(converse_data::next_fld_id, left.id_of("TEXT"));
    user().presses(alt + 'P');
    EXPECT_EQ(converse(), key::f8);
}

TEST_F(Container, ASubpanelHeldInMemorySharesTheContainersWindow) {
    panel().field("LEFT").with(field_def::curs_skip, Usage::subpanel_on_demand);
    left.panel().with(panel_def::row, 3);
    fill_bytes(field_area(), ' ');
    user().types("a").presses(tab).types("b").presses(tab).types("c");
    // Two steps back from RIGHT lead through LEFT to FIRST, a field of the container, so no
    // subpanel is reported. LEFT has no window of its own to be found, yet it takes its turn in
    // the tab order.
    user().presses(shift + tab).presses(shift + tab).presses(enter);
    EXPECT_EQ(converse(), key::enter);
    EXPECT_EQ(program_data(), "a   b   c           ");
    EXPECT_EQ(data()[converse_data::last_fld_id], id_of("FIRST"));
    EXPECT_FALSE(next_subpanel().given());
    EXPECT_FALSE(find_window("LEFT"));
}

// A subpanel held in memory has its controls in the container's window. The cursor starts on FIRST; the tabs
// leave it on FIRST, in LEFT or in RIGHT before the click.
class HeldSubpanel : public Container, public testing::WithParamInterface<std::vector<Key>> {};

TEST_P(HeldSubpanel, TakesAClickIntoItsFieldWhereverTheCursorWasBefore) {
    panel().field("LEFT").with(field_def::curs_skip, Usage::subpanel_on_demand);
    left.panel().with(panel_def::row, 3);
    fill_bytes(field_area(), ' ');
    user().types("a");
    for (const Key& key : GetParam()) user().presses(key);
    // LEFT has no window here, so the place is taken from the control itself, and only when the
    // click is due, because the control does not exist earlier.
    user().clicks([this] { return centre_of(left.control("TEXT")); }).types("x").presses(enter);
    EXPECT_EQ(converse(), key::enter);
    EXPECT_EQ(program_data(), "a   x               ");
}

// From FIRST, one Tab leads to LEFT and two lead to RIGHT, and Shift+Tab goes back one step. The
// six lists end on FIRST, FIRST, LEFT, RIGHT, LEFT and FIRST, so the same cursor position is also
// reached by different ways.
INSTANTIATE_TEST_SUITE_P(AfterTabbing, HeldSubpanel,
                         testing::Values(std::vector<Key>{}, std::vector<Key>{tab, shift + tab}, std::vector<Key>{tab},
                                         std::vector<Key>{tab, tab}, std::vector<Key>{tab, tab, shift + tab},
                                         std::vector<Key>{tab, tab, shift + tab, shift + tab}));

TEST_F(Container, AHiddenSubpanelIsPassedOverUntilItIsShownAgain) {
    // The definition is changed in the current panel, so LEFT is made current first and MAIN again
    // afterwards, for the conversation to go on there.
    const auto hide_left = [](bool hide) {
        call_named(Function::activate_internal, "LEFT");
        const RecordBuffer definition = panel_definition("LEFT");
        definition.set(panel_def::hide, hide);
        call(Function::set_panel_def, definition);
        call_named(Function::activate_internal, "MAIN");
    };
    // The cursor is put on FIRST by the record, so a single Tab finds the next subpanel that is
    // shown: RIGHT while LEFT is hidden, LEFT once it is back.
    const auto type_behind_first_field = [this](const char* text) {
        data().set(converse_data::next_subpanel, "");
        data().set(converse_data::next_fld_id, id_of("FIRST"));
        user().presses(tab).types(text).presses(enter);
        converse();
    };
    fill_bytes(field_area(), ' ');
    user().presses(enter);
    converse();
    hide_left(true);
    type_behind_first_field("r");

    // Another window comes and goes while LEFT is hidden, so that the container has lost and
    // regained its place before LEFT is shown again.
    Conversation dialog{"DIALOG"};
    dialog.panel().size(20, 8).entry("CODE");
    dialog.display();
    call(Function::close_window);
    hide_left(false);
    type_behind_first_field("l");
    EXPECT_EQ(program_data(), "    l   r           ");
}

TEST_F(Container, EnteringASubpanelPressesThePictureButtonWithItsKey) {
    panel().field("LEFT").with(field_def::help_key, key::f5);
    panel().field("RIGHT").with(field_def::help_key, key::f6);
    add_picture_buttons({{{"TO-LEFT", 'L', key::f5}, {"TO-RIGHT", 'R', key::f6}}});
    for (Conversation* sub : {&left, &right}) {
        user().clicks(sub->on("TEXT")).presses(enter);
        converse();
        // The button values are the first letters of the subpanel names: entering LEFT must put
        // 'L' into byte 12, and entering RIGHT 'R'.
        EXPECT_EQ(program_data()[12], sub->panel().name().text().front());
    }
}

// A picture button without a key is the program's own choice, whatever subpanel lacks a key too.
TEST_F(Container, ASubpanelWithoutAKeyPressesNoButton) {
    panel().field("LEFT").with(field_def::help_key, key::f5);
    add_picture_buttons({{{"TO-LEFT", 'T', key::f5}, {"CHOICE", 'C', 0}}});
    for (Conversation* sub : {&left, &right}) {
        user().clicks(sub->on("TEXT")).presses(enter);
        converse();
        // Entering LEFT presses its button and stores 'T'. RIGHT has no key and CHOICE has key 0;
        // if two missing keys counted as equal, the second round would store 'C'.
        EXPECT_EQ(program_data()[12], 'T') << sub->panel().name().text();
    }
}

// The subpanel to be on top is not shown, so its button is not pressed either.
TEST_F(Container, ASubpanelToBeOnTopThatIsNotShownPressesNoButton) {
    panel().field("LEFT").with(field_def::help_key, key::f5).with(field_def::curs_skip, Usage::subpanel_on_top);
    panel().field("LEFT").with(field_def::output, Protection::area_z);
    panel().field("RIGHT").with(field_def::help_key, key::f6);
    add_picture_buttons({{{"TO-LEFT", 'L', key::f5}, {"TO-RIGHT", 'R', key::f6}}});
    user().presses(enter);
    converse();
    EXPECT_FALSE(find_window("LEFT"));
    EXPECT_EQ(program_data()[12], ' ');
}

TEST_F(Container, AClickOutsideEndsIt) {
    Conversation other{"OTHER"};
    other.panel().size(20, 8).entry("CODE");
    other.window_record().set(window_def::col, 300);
    store_panels();
    other.display();
    // OTHER is displayed first and the container opened after it, so the click really leads away
    // from the window being conversed with.
    open();
    data().set(converse_data::switch_sw, SwitchMode::report);
    data().set(converse_data::next_subpanel, "LEFT");
    user().clicks(other.on("CODE"));
    EXPECT_EQ(converse(), key::switch_window);
    EXPECT_EQ(data()[converse_data::next_panel], Name{"OTHER"});
    EXPECT_FALSE(next_subpanel().given());

    call_named(Function::activate_window, "MAIN");
    call(Function::clear_window);
    // Clearing MAIN takes its subpanel windows away; what is left is MAIN's own window and OTHER.
    EXPECT_EQ(all_windows().size(), 2u);
}

// A record whose character part ends before LAST-SUBPANEL has no subpanel names: bytes where NEXT-SUBPANEL would
// lie are neither read nor written.
TEST_F(Container, ARecordWithoutSubpanelNamesKeepsWhatLiesBehindIt) {
    store_panels();
    open();
    for (const size_t length : {104u, 106u, 114u}) {
        SCOPED_TRACE(length);
        RecordBuffer record{converse_data::layout};
        record.set(converse_data::next_panel, "MAIN");
        record.set(converse_data::field_len, 20);
        record.resize(Part::character, length);
        // At length 114 the eight bytes exist and hold "RIGHT", which must be ignored: one Tab
        // from FIRST leads to LEFT, so "b" lands at byte 4. Had the name been read, input would
        // have started in RIGHT. At the shorter lengths the slice is empty.
        const Bytes named = slice(record.part(Part::character), converse_data::next_subpanel.offset, 8);
        copy_padded(named, "RIGHT");
        // The data follows the character part, so it is sized only after that part has its final
        // length.
        record.resize_tail(20);
        fill_bytes(record.tail(), ' ');
        user().presses(tab).types("b").presses(enter);
        EXPECT_EQ(call(Function::converse_panel, record), rc::ok);
        EXPECT_EQ(as_text(record.tail()), "    b               ");
        EXPECT_EQ(record[converse_data::pan_pos_sw], PanelPosition::unchanged);
        EXPECT_EQ(as_text(slice(record.part(Part::character), converse_data::next_subpanel.offset, 8)),
                  length == 114 ? "RIGHT   " : "");
    }
}

// Also when the program takes window switches itself.
TEST_F(Container, ItsToolbarReturnsToTheSubpanel) {
    add_toolbar();
    for (const SwitchMode switches : {SwitchMode::keep_inside, SwitchMode::report}) {
        data().set(converse_data::switch_sw, switches);
        data().set(converse_data::next_subpanel, "RIGHT");
        user().clicks(toolbar_save_button());
        EXPECT_EQ(call(Function::converse_panel, data().address()), rc::ok);
        EXPECT_EQ(data()[converse_data::key], key::toolbar);
        EXPECT_EQ(data()[converse_data::menu_id], key::f2);
        EXPECT_EQ(next_subpanel(), Name{"RIGHT"});
        // The window is opened once, in the first round; the second round goes on in the same
        // window.
        data().set(converse_data::new_window, YesNo::unset);
    }
}

// A click that goes on into the toolbar while a subpanel is being entered gives the toolbar its turn there.
TEST_F(Container, AClickOnItsToolbarWhileASubpanelIsEnteredIsTheToolbars) {
    add_toolbar();
    data().set(converse_data::switch_sw, SwitchMode::report);
    data().set(converse_data::next_subpanel, "LEFT");
    const Place text = right.on("TEXT");
    const Place save = toolbar_save_button();
    // Both clicks are made in one action, so the one on the toolbar is already queued while the
    // click into RIGHT is still being handled. RIGHT must be the current subpanel when the toolbar
    // key is reported.
    user().points_at(text).does([=] {
        for (const Place& place : {text, save}) {
            move_mouse(place());
            press_button(Button::left);
            release_button(Button::left);
        }
    });
    EXPECT_EQ(call(Function::converse_panel, data().address()), rc::ok);
    EXPECT_EQ(data()[converse_data::key], key::toolbar);
    EXPECT_EQ(data()[converse_data::menu_id], key::f2);
    EXPECT_EQ(next_subpanel(), Name{"RIGHT"});
}

TEST_F(Container, DraggingASplitterResizesTheFramesAndInputGoesOn) {
    Conversation splitter{"SPLIT"};
    add_splitter(splitter);
    data().set(converse_data::next_subpanel, "LEFT");
    // The pointer takes hold at 203, three pixels inside the splitter at 200, and moves 120 to the
    // right. The splitter's left edge therefore ends at 320, and LEFT grows to meet it.
    user().drags(
        [this] {
            return on_screen(window_handle(), {203, 60});
        },
        [this] {
            return on_screen(window_handle(), {323, 60});
        });
    user().types("b").presses(enter);
    EXPECT_EQ(converse(), key::enter);
    EXPECT_EQ(rectangle_of(splitter.window_handle()).left, 320);
    EXPECT_EQ(rectangle_of(left.window_handle()).right, 320);
    EXPECT_EQ(program_data().substr(4, 4), "b   ");
}

TEST_F(Container, AKeyInASplitterMovesItToTheCursorColumn) {
    Conversation splitter{"SPLIT"};
    add_splitter(splitter);
    // Input starts in the splitter itself, which has no field to type into; F2 there moves it to
    // the column given in the record. With characters eight pixels wide, column 30 is pixel 240,
    // and the Enter that follows ends the converse.
    data().set(converse_data::next_subpanel, "SPLIT");
    data().set(converse_data::row_col_sw, row_col::start_at_cursor);
    data().set(converse_data::cursor_col, 30);
    user().presses(function_key(2)).presses(enter);
    EXPECT_EQ(converse(), key::enter);
    EXPECT_EQ(rectangle_of(splitter.window_handle()).left, 30 * 8);
}

} // namespace
} // namespace wyn::test
