/*
 * Checks how far a window scrolls when Tab takes the cursor between a field in row 3 and one in
 * row 24. Each test sets the window's height, and if needed the scroll step, before the first
 * converse.
 */
#include "core/text/text.h"
#include "tests/support/library_test.h"

namespace wyn::test {
namespace {

class CursorScrolling : public LibraryTest {
protected:
    CursorScrolling() {
        window_record().set(window_def::tot_height, 60);
        window_record().set(window_def::tot_width, 60);
        panel().size(60, 60).entry("HIGH").at(3, 2);
        panel().custom("LOW").at(24, 2);
    }
    int top_row_after_tab() {
        user().presses(tab).presses(enter);
        EXPECT_EQ(converse(), key::enter);
        const RecordBuffer window{window_def::layout};
        call(Function::get_window_def, window);
        return window[window_def::vert_disp];
    }
};

TEST_F(CursorScrolling, AWindowTooLowForMarginsPutsTheCursorOnItsLastOrFirstRow) {
    window_record().set(window_def::height, 5);
    // Five rows from 20 put row 24 last; the way back puts row 3 first.
    EXPECT_EQ(top_row_after_tab(), 20);
    EXPECT_EQ(trimmed(data()[converse_data::last_field]), "LOW");
    EXPECT_EQ(top_row_after_tab(), 3);
}

// The configured rows kept below the cursor count its own row.
TEST_F(CursorScrolling, AConfiguredStepOfLessThanARowStillShowsTheCursor) {
    configure("VTS", "8");
    window_record().set(window_def::height, 20);
    // Rows 5 to 24 are in view, with the cursor in the last.
    EXPECT_EQ(top_row_after_tab(), 5);
}

} // namespace
} // namespace wyn::test
