// The first and the last step of the way from a painted panel to its running program; see build.cmake.
#include "editor/windows/editor_windows.h"
#include "tests/support/cobol_program.h"
#include "tests/support/editor_test.h"

namespace wyn::test {
namespace {

namespace menu_id = editor::menu_id;

// The id of the field in the editor's main window into which the test types the new entry's name.
constexpr int name_box_id = 31;

using Designer = EditorTest;
using GeneratedProgram = CobolProgram;

TEST_F(Designer, PaintsAPanelAndGeneratesItsProgram) {
    // The field that the user paints above these moves them all in the program's data.
    PanelBuilder order{"ORDER"};
    // Menu and toolbar are tied to the panel by name alone, so these names must match the builders
    // below.
    order.title("Generated order").size(50, 16).menu("ORDERMNU").with(panel_def::toolbar_name, Name{"$tbar001"});
    order.entry("AMOUNT").at(3, 2).size(10).picture("-ZZ9.99");
    order.entry("ITEM").at(5, 2).size(6).length(4);
    order.entry("QTY").at(5, 10).size(4).picture("Z9");
    order.repeat({"ITEM", "QTY"}, 3, 2).at(5, 2).size(16, 4);
    order.radio_button("PAYMENT", "Cash", "C").at(11, 2).size(10);
    order.radio_button("INVOICE", "Invoice", "I").at(11, 14).size(10);
    order.group({"PAYMENT", "INVOICE"}).one_choice();
    order.check_box("URGENT", "Urgent").at(13, 2).size(12);
    order.button("OK", key::enter).at(13, 30).default_button();
    store(order);
    PanelBuilder toolbar{"$tbar001"};
    toolbar.size(50, 2).entry("STATE").at(0, 1).size(8).length(6).initial("New").display_only();
    store(toolbar);
    MenuBuilder menu{"ORDERMNU"};
    store(menu.option(1, "~Help"));

    // Row 1 lies above AMOUNT in row 3, which is why CUSTOMER comes first in the program's output.
    clicks_tool(editor::tool_key::add_entry).clicks(in_editor(1, 2));
    user().clicks(on_field(editor::window_name::main, name_box_id)).types("CUSTOMER").presses(enter);
    chooses(menu_id::save);
    chooses(menu_id::generate).presses(enter);
    call_block().set(editor_call::panel_name, order.name());
    edit_new_panel();

    // The next step starts the program from this folder. FALSE lets the copies replace those of an
    // earlier run.
    for (const std::string file : {"ORDER.cbl", "ORDER.cpy", user_file})
        EXPECT_TRUE(CopyFileA(file.c_str(), (build_folder() + "\\..\\tests\\whole_way\\" + file).c_str(), FALSE))
            << file;
}

TEST_F(GeneratedProgram, HasWhatWasTypedInItsDataItems) {
    start("tests\\whole_way\\ORDER");
    ASSERT_NO_FATAL_FAILURE(wait_for_window("Generated order"));
    // The tab order decides where each value lands: CUSTOMER, AMOUNT, then the first ITEM. The
    // last tab leaves the focus in the first QTY, which takes the 7.
    for (const char* value : {"Ada", "-12.5", "ROPE"}) {
        type(value);
        move_on(tab);
    }
    type("7");
    tick("Invoice");
    tick("Urgent");
    click(centre_of(showing("OK")));

    // Values arrive in the form of their data items: -12.5 becomes -012.50 under the picture
    // -ZZ9.99, 7 becomes 07 under Z9, and Ada is filled up to ten characters. The two radio
    // buttons share one value under the name of the first, PAYMENT, and untouched occurrences show
    // blanks or zeros.
    EXPECT_EQ(output_at_end(),
              "CUSTOMER=Ada       \nAMOUNT=-012.50\n"
              "ITEM 00001=ROPE\nITEM 00002=    \nITEM 00003=    \nQTY 00001=07\nQTY 00002=00\nQTY 00003=00\n"
              "PAYMENT=I\nURGENT=y\n");
}

} // namespace
} // namespace wyn::test
