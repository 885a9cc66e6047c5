// Real COBOL programs on the real DLL, driven from outside with real keys and clicks.
#include "tests/support/cobol_program.h"

namespace wyn::test {
namespace {

TEST_F(CobolProgram, CreatesAPanelFileAndReadsItsPanelBack) {
    start("tests\\round_trip");
    EXPECT_TRUE(output_at_end().starts_with("Written by COBOL")) << process_->output();
}

TEST_F(CobolProgram, TheCustomerFormHandsBackWhatWasTypedAndClicked) {
    start("examples\\customer");
    ASSERT_NO_FATAL_FAILURE(wait_for_window("New customer"));
    // The date is typed month first and the amount without grouping; the output further down shows
    // how the program receives them, as 2015/12/10 and 2,500.50.
    for (const char* value : {"Ada Lovelace", "London", "12/10/2015", "2500.5"}) {
        type(value);
        move_on(tab);
    }
    type("26");
    // The handle is taken before Tab sets off the range check, to tell afterwards that the focus
    // is back in the same field. Without that wait the two backspaces could go elsewhere instead
    // of removing "26".
    HWND discount = focus();
    press_key(tab);
    acknowledge("out of range");
    ASSERT_TRUE(eventually([&] { return focus() == discount; }));
    press_key(backspace);
    press_key(backspace);
    type("15");
    tick("Credit &card");
    tick("Send the &newsletter");
    click(centre_of(showing("OK")));

    EXPECT_EQ(output_at_end(), "Name:       Ada Lovelace\nCity:       London\nSince:      2015/12/10\n"
                               "Credit:     2,500.50\nDiscount:   15\nPayment:    C\nNewsletter: y\n");
}

TEST_F(CobolProgram, TheOrderScreenChangesALineThatWasOutOfView) {
    start("examples\\orders");
    ASSERT_NO_FATAL_FAILURE(wait_for_window("Order entry"));
    showing("507.00");
    EXPECT_EQ(window_titled("RP-011", window_), nullptr);

    HWND first_item = showing("RP-001");
    click(centre_of(first_item));
    // Page Down goes to whichever control has the focus, so the click must have taken effect
    // first.
    ASSERT_TRUE(eventually([&] { return focus() == first_item; }));
    press_key(page_down);
    HWND description = showing("Mooring rope, 11 m");
    click(centre_of(description));
    ASSERT_TRUE(eventually([&] { return focus() == description; }));
    move_on(tab);
    type("10");

    click(centre_of(showing("Total")));
    // The quantity goes from 2 to 10 at 35.75 each, which adds 286.00 to the 507.00 shown before.
    showing("793.00");
    press_key(alt + 'F');
    press_key(Key{'S'});
    // The window is closed only once the program has written its total, so that closing cannot
    // overtake the menu command.
    ASSERT_TRUE(eventually([&] { return process_->output().find("Total: 793.00") != std::string::npos; }));
    PostMessageA(window_, WM_CLOSE, 0, 0);

    EXPECT_NE(output_at_end().find("10 RP-010 Mooring rope, 10 m      002       32.50\n"
                                   "11 RP-011 Mooring rope, 11 m      010       35.75\n"),
              std::string::npos)
        << process_->output();
}

} // namespace
} // namespace wyn::test
