/*
 * Drives the converse and input functions through their raw function calls and checks what they
 * leave behind: return codes, open windows, the registered field area, the current panel and
 * window, and the remembered record. The fixture gives each test one panel with a NAME field of
 * five characters. Tests that need a panel found by name store it in a panel file first; others
 * begin with display() or converse(). User steps are queued ahead of the call that consumes them,
 * so a step added after that call would come too late for it.
 */
#include "core/converse_record/converse_record.h"
#include "core/panels/current.h"
#include "core/window_table/window_table.h"
#include "tests/support/library_test.h"

namespace wyn::test {
namespace {

class ConverseDriver : public LibraryTest {
protected:
    // The length of 5 is why typing Ada is expected back as "Ada" and two spaces.
    ConverseDriver() { panel().size(30, 8).entry("NAME").length(5); }

    // Goes through the function call itself instead of converse(), so that a test sees the return
    // code and not the key.
    ReturnCode converse_stored() { return call(Function::converse_panel, data().address()); }

    // A converse that waits for no input and greys NAME through its type area.
    void expect_greyed_by(const RecordBuffer& record) {
        const Guarded guarded{record.all_bytes()};
        EXPECT_EQ(call(Function::converse_panel, guarded.address()), rc::ok);
        // The record brings no field area of its own, so the one registered earlier must still be
        // in force after the call.
        EXPECT_EQ(registered_field_area(), field_area().data());
        EXPECT_FALSE(IsWindowEnabled(control("NAME")));
    }

    void store_panel() {
        create_file("app.pan");
        panel().write();
    }

    static uint8_t* registered_field_area() {
        // Starts as null, so a call that stores nothing through the pointer also reads as no area
        // registered.
        uint8_t* address = nullptr;
        call(Function::get_panel_fields, static_cast<void*>(&address));
        return address;
    }
};

TEST_F(ConverseDriver, FailsWithoutAPanel) {
    data().set(converse_data::next_panel, "");
    for (const YesNo new_window : {YesNo::no, YesNo::yes}) {
        data().set(converse_data::new_window, new_window);
        EXPECT_EQ(converse_stored(), rc::not_found);
    }
    EXPECT_EQ(call(Function::get_input, data().address()), rc::not_found);
    data().set(converse_data::next_panel, "MISSING");
    EXPECT_EQ(converse_stored(), rc::not_found);
    // The failed calls must leave nothing half done: no window opened and no field area
    // registered.
    EXPECT_TRUE(all_windows().empty());
    EXPECT_EQ(registered_field_area(), nullptr);
}

TEST_F(ConverseDriver, OpensAWindowForThePanelAtTheGivenPlace) {
    store_panel();
    data().set(converse_data::new_window, YesNo::yes);
    // The first call takes no input, which is why no key is queued for it. It leaves the window
    // open for the second call.
    data().set(converse_data::display_sw, DisplayMode::open_only);
    data().set(converse_data::pan_pos_sw, PanelPosition::place);
    data().set(converse_data::pan_row, 30);
    data().set(converse_data::pan_col, 50);
    EXPECT_EQ(converse_stored(), rc::ok);
    const POINT origin = on_screen(window_handle(), {0, 0});
    // The pair is x and then y, so the column of 50 answers for 100 and the row of 30 for 120.
    EXPECT_EQ(std::pair(origin.x, origin.y), std::pair(100L, 120L));

    // Without this the second call would ask for another new window instead of taking input in the
    // one just placed.
    data().set(converse_data::new_window, YesNo::no);
    user().types("Ada").presses(enter);
    EXPECT_EQ(converse_stored(), rc::ok);
    EXPECT_EQ(value_of("NAME"), "Ada  ");
}

TEST_F(ConverseDriver, ReadingAPanelWithNoWindowOpenOpensOne) {
    store_panel();
    EXPECT_EQ(call_named(Function::read_panel, "MAIN"), rc::ok);
    const Window window = find_window("MAIN");
    // The window opened for a bare read is 80 by 25, although the panel itself is 30 by 8.
    EXPECT_EQ(window[window_def::width], 80);
    EXPECT_EQ(window[window_def::height], 25);
    EXPECT_EQ(window[window_def::panel_name], Name{"MAIN"});
}

TEST_F(ConverseDriver, APanelBringsItsTitleAndMenuIntoTheWindow) {
    panel().title("Customers").menu("MENU").with(panel_def::row, 3);
    store_panel();
    MenuBuilder{"MENU"}.option(1, "One").write();
    data().set(converse_data::display_sw, DisplayMode::at_origin);
    data().set(converse_data::wait_sw, WaitMode::no_input);
    EXPECT_EQ(converse_stored(), rc::ok);
    // The panel was stored with row 3, but displaying it at the origin sets the row of the current
    // panel to 0.
    EXPECT_EQ(current.panel[panel_def::row], 0);
    EXPECT_EQ(text_of(window_handle()), "Customers");
    EXPECT_EQ(GetMenuItemCount(GetMenu(window_handle())), 1);
}

TEST_F(ConverseDriver, AnAreaThatTheRecordLacksStaysRegistered) {
    display();
    RecordBuffer record{converse_data::layout};
    record.set(converse_data::wait_sw, WaitMode::no_input);
    record.set(converse_data::colr_len, 1);
    record.set(converse_data::type_len_l, 1);
    record.resize_tail(2);
    // The tail holds the areas one after the other: byte 0 is the colour area of length 1, so the
    // type area starts at byte 1.
    record.tail()[1] = static_cast<uint8_t>(Protection::greyed);
    expect_greyed_by(record);
}

// A negative length is no area: the next one still starts where the last real one ended, not inside the record.
TEST_F(ConverseDriver, ANegativeAreaLengthCountsAsNoArea) {
    display();
    for (const Word negative : {converse_data::colr_len, converse_data::field_len}) {
        RecordBuffer record{converse_data::layout};
        record.set(converse_data::wait_sw, WaitMode::no_input);
        record.set(negative, -1);
        // With the negative length counted as nothing, the type area is the first in the tail and
        // its single byte is at index 0.
        record.set(converse_data::type_len, 1);
        record.resize_tail(1);
        record.tail()[0] = static_cast<uint8_t>(Protection::greyed);
        expect_greyed_by(record);
    }
}

TEST_F(ConverseDriver, AnOlderRecordIsNotWrittenBeyondItsEnd) {
    display();
    RecordBuffer record{converse_data::layout};
    // Makes a record shorter than the present layout: both output parts are empty and the
    // character part ends after 104 bytes. The key must still be reported in what is left.
    record.resize(Part::output_character, 0);
    record.resize(Part::output_numeric, 0);
    record.resize(Part::character, 104);
    const Guarded guarded{record.all_bytes()};
    user().types("x").presses(enter);
    EXPECT_EQ(call(Function::get_input, guarded.address()), rc::ok);
    // Reads the answer at the address that was passed to the call, since that is where the call
    // writes it.
    EXPECT_EQ(converse_view(guarded.address())[converse_data::key], key::enter);
}

TEST_F(ConverseDriver, AClickOnAnotherWindowReturnsOnlyWhenTheProgramAllowsIt) {
    Conversation other{"OTHER"};
    other.panel().size(20, 8).entry("CODE");
    other.window_record().set(window_def::col, 200);
    other.display();
    // An input that failed leaves none running, which would let the switch through.
    data().set(converse_data::next_panel, "MISSING");
    EXPECT_EQ(call(Function::get_input, data().address()), rc::not_found);
    data().set(converse_data::next_panel, "MAIN");

    // The click on the other window must have no effect here. Input stays with MAIN, where the
    // second click and Enter finish it.
    user().clicks(other.on_cell(6, 2)).clicks(on("NAME")).presses(enter);
    EXPECT_EQ(converse(), key::enter);
    EXPECT_EQ(data()[converse_data::next_panel], Name{"MAIN"});

    data().set(converse_data::switch_sw, SwitchMode::report);
    user().clicks(other.on("CODE"));
    EXPECT_EQ(converse(), key::switch_window);
    EXPECT_EQ(data()[converse_data::next_panel], Name{"OTHER"});
    // Reporting the switch also makes the other window the current one, while the order of the
    // windows on the screen stays as it was.
    EXPECT_EQ(current.window, find_window("OTHER"));
    EXPECT_EQ(first_window(), find_window("MAIN")) << "the program brings the window forward if it wants";
}

TEST_F(ConverseDriver, HelpKeysShowTheHelpPanelAndInputGoesOn) {
    PanelBuilder help{"HELPME"};
    help.size(20, 5).title("Some help").entry("TOPIC");
    create_file("app.pan");
    help.write();
    panel().with(panel_def::help_key, key::f1);
    panel().field("NAME").with(field_def::help_key, key::f2).with(field_def::help, "HELPME");

    user().presses(function_key(1)).presses(function_key(2));
    // The check runs as a step in the middle of converse, while the help window is still open.
    // Escape then closes the help and not the converse, so the letters that follow still reach
    // NAME.
    user().does([] { EXPECT_TRUE(window_titled("Some help")); }).presses(escape).types("Ada").presses(enter);
    EXPECT_EQ(converse(), key::enter);
    EXPECT_EQ(value_of("NAME"), "Ada  ");
    EXPECT_EQ(all_windows().size(), 1u);
}

TEST_F(ConverseDriver, TheRecordIsRememberedUntilTheProgramSaysOtherwise) {
    display();
    EXPECT_EQ(converse_record.address(), data().address());
    call(Function::forget_converse_data);
    // A second display with the same record must not make it remembered again once the program has
    // asked to forget it.
    display();
    EXPECT_FALSE(converse_record);
}

TEST_F(ConverseDriver, CaptureIsTakenAndReleasedOnRequest) {
    display();
    data().set(converse_data::capture_sw, CaptureMode::fixed);
    display();
    EXPECT_EQ(GetCapture(), window_handle());
    // The request is reset once it has been served, so displaying again with the same record does
    // not repeat it.
    EXPECT_EQ(data()[converse_data::capture_sw], CaptureMode::unchanged);
    data().set(converse_data::capture_sw, CaptureMode::release);
    display();
    EXPECT_EQ(GetCapture(), nullptr);
}

} // namespace
} // namespace wyn::test
