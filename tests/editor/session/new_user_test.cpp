// All that a new user does, from an empty folder to a program that converses the panel.
#include "core/panels/object_head.h"
#include "core/window_table/window_table.h"
#include "editor/windows/editor_windows.h"
#include "tests/support/editor_test.h"

#include <set>

namespace wyn::test {
namespace {

namespace tool_key = editor::tool_key;

// Plays a whole first session at the editor and then hands its result to a second process. The
// steps given to the user wait in a queue and are played once the editor or a converse call runs,
// so they are set up before that call. One test body serves both processes: the first paints,
// arranges, tests and saves the panel, and the second, told apart by its role, opens the saved
// file and converses it. The places painted and dragged in the first half determine the columns,
// counts and texts that the second half expects.
class NewUser : public EditorTest {
protected:
    // With the keys of the menu bar.
    static User& picks(char menu, char choice) { return user().presses(alt + menu).presses(Key{choice}); }
    static User& paints(KeyCode tool, int row, int col) { return clicks_tool(tool).clicks(in_editor(row, col)); }
    static User& types_into_box(std::string_view box, std::string_view text) {
        return user().clicks(on_field(editor::window_name::main, box)).types(text);
    }
    // Works in pixels of the edit window, where in_editor takes a row and a column. The window is
    // looked up when the step is played, since it need not exist while the steps are being queued.
    static Place at(int x, int y) {
        return [=] { return on_screen(editor_window(editor::panel_edit_window), {x, y}); };
    }

    // Has to be a step itself, because the main window is there only while the editor runs. The
    // items that follow reach down to row 20 and across to column 44.
    static void makes_room() {
        user().does(
            [] { SetWindowPos(editor_window(editor::window_name::main), nullptr, 0, 0, 900, 600, SWP_NOZORDER); });
    }

    // Eleven kinds of control are painted here, the custom one twice; the static text, the group
    // and the repeat are not fields. A new kind here also changes the count that the conversing
    // program expects.
    static void paints_every_kind_of_item() {
        paints(tool_key::add_static, 1, 1);
        types_into_box("Text", "Customer").presses(enter);
        paints(tool_key::add_entry, 1, 12);
        types_into_box("Name", "CUSTOMER").presses(enter);
        paints(tool_key::add_custom, 3, 15);
        types_into_box("Name", "NOTE").presses(enter);
        paints(tool_key::add_check_box, 5, 14);
        paints(tool_key::add_radio_button, 8, 3);
        paints(tool_key::add_combo_box, 1, 30);
        paints(tool_key::add_list_box, 8, 30);
        paints(tool_key::add_image, 1, 44);
        paints(tool_key::add_horizontal_bar, 5, 44);
        paints(tool_key::add_subpanel, 8, 44);
        paints(tool_key::add_push_button, 20, 2);
        paints(tool_key::add_custom, 14, 3);
        paints(tool_key::add_vertical_bar, 14, 12);
        paints(tool_key::group_items, 7, 2).drags(at(57, 129), at(120, 170));
        paints(tool_key::repeat_items, 14, 2).drags(at(57, 241), at(130, 305));
    }

    static void arranges_them() {
        // The button was painted at column 2 and is grabbed at column 3; dropped at column 31 it
        // has moved by 28, which gives the column 30 checked later.
        user().clicks(in_editor(20, 3)).presses(enter).drags(in_editor(20, 3), in_editor(20, 31));
        user().clicks(in_editor(1, 13)).presses(enter).presses(ctrl + right_arrow, 5).presses(enter);
        // The box drawn takes in the entry, the custom field and the check box, which start at
        // columns 12, 15 and 14. Aligned left, they must end in one column.
        user().drags(in_editor(0, 11), in_editor(6, 26));
        picks('E', 'G').presses(alt + 'L').presses(enter);
        user().drags(in_editor(0, 0), in_editor(2, 10)).presses(ctrl + 'C');
        // Two pastes make three texts with the first, and the undo takes one back, so two remain.
        user().clicks(in_editor(2, 0)).presses(ctrl + 'V').clicks(in_editor(4, 0)).presses(ctrl + 'V');
        user().presses(ctrl + 'Z');
    }

    static void adds_menu_and_toolbar() {
        clicks_tool(tool_key::edit_menu)
            .types("~File")
            .presses(tab)
            .types("001")
            .presses(enter)
            .types("=~Quit")
            .presses(tab)
            .types("099")
            .clicks(on_field("$menupan", "OK"));
        // From here the edit window holds the toolbar, so the button painted next belongs to it
        // and not to the panel's own fields.
        clicks_tool(tool_key::edit_toolbar);
        paints(tool_key::add_push_button, 4, 8);
        types_into_box("Text", "Find").presses(enter);
    }

    static void converse_as_a_program();
};

void NewUser::converse_as_a_program() {
    editor::session.edit_session_open = true; // no editor runs here for the user to wait for
    ASSERT_EQ(open_file("shop.pan"), rc::ok);
    RecordBuffer data{converse_data::layout};
    data.set(converse_data::field_len, 500);
    // The tail must be as long as the field_len given above. Its blanks matter too: the check of
    // NOTE expects them after "Paid".
    data.resize_tail(500);
    fill_bytes(data.tail(), ' ');
    data.set(converse_data::next_panel, "ORDER");
    data.set(converse_data::new_window, YesNo::yes);
    user().types("Ada").clicks(on_field("ORDER", "NOTE")).types("Paid").clicks([] {
        // The button is looked for when the click is played, as the window does not exist until
        // the converse call below.
        return centre_of(window_titled("Find", GetActiveWindow()));
    });
    ASSERT_EQ(call(Function::converse_panel, data), rc::ok);
    EXPECT_EQ(data[converse_data::key], key::toolbar);
    EXPECT_EQ(data[converse_data::button_id], key::enter);
    // The second call goes on with the window that the first one opened.
    data.set(converse_data::new_window, YesNo::unset);
    picks('F', 'Q');
    ASSERT_EQ(call(Function::converse_panel, data), rc::ok);
    EXPECT_EQ(data[converse_data::key], key::menu);
    EXPECT_EQ(data[converse_data::menu_id], 99);

    const Panel order{find_loaded_object("ORDER", any_window)};
    const Field customer = field_named(order, "CUSTOMER");
    EXPECT_EQ(as_text(slice(data.tail(), customer[field_def::prog_off], 4)), "Ada ");
    EXPECT_GT(customer[field_def::width], 50);
    const Field note = field_named(order, "NOTE");
    EXPECT_EQ(as_text(slice(data.tail(), note[field_def::prog_off], 6)), "Paid  ");
    EXPECT_EQ(note[field_def::col], customer[field_def::col]);

    std::set<ControlKind> kinds;
    for (const Field& field : order.fields()) {
        const ControlKind kind = field[field_def::ctrl_type];
        kinds.insert(kind);
        if (kind == ControlKind::push_button) {
            EXPECT_EQ(field[field_def::col], 30);
        }
        if (kind == ControlKind::check_box) {
            EXPECT_EQ(field[field_def::col], customer[field_def::col]);
        }
    }
    EXPECT_EQ(kinds.size(), 11u);
    EXPECT_EQ(order.groups().size(), 1u);
    EXPECT_EQ(order.repeats().size(), 1u);
    ASSERT_EQ(order.statics().size(), 2u);
    for (const Static& text : order.statics()) EXPECT_EQ(text[static_def::text], "Customer");
}

TEST_F(NewUser, PaintsAPanelThatAnotherProgramThenConverses) {
    // The second process runs this same test under another role, and must turn off here before it
    // queues any editor steps.
    if (process_role() == "program") return converse_as_a_program();

    makes_room();
    picks('F', 'E').types(test_folder() + "\\shop.pan").presses(enter);
    paints_every_kind_of_item();
    arranges_them();
    adds_menu_and_toolbar();
    user().presses(ctrl + 'T').types("Ada");
    user().presses(escape).answers_box("Continue testing?", IDYES, "Return on control key");
    picks('F', 'Q').answers_box("Continue testing?", IDNO, "Return on menu select");
    user().presses(ctrl + 'S').types("ORDER").presses(enter);
    picks('F', 'X');

    int16_t no_call_block[2]{};
    // Everything queued above is played inside this call. The other process may start only after
    // it, when the panel has been saved.
    ASSERT_EQ(call(Function::edit_panels, no_call_block), rc::ok);
    EXPECT_TRUE(OtherProcess{"program"}.passes());
}

} // namespace
} // namespace wyn::test
