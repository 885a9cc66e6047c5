#include "tests/support/library_test.h"
#include "tests/support/screen.h"
#include "windows/context/cell_metrics.h"
#include "windows/context/handles.h"

namespace wyn::test {
namespace {

using CellMetrics = LibraryTest;

// A field that keeps its control when it moves: the control follows by as many cells and, without a height of
// its own, stays as high as it was.
TEST_F(CellMetrics, AMovedControlKeepsItsHeightUnlessTheFieldHasOne) {
    panel().entry("NAME").at(2, 4).with(field_def::height, 0).with(field_def::no_delete_on_resize);
    display();
    const RECT before = rectangle("NAME");

    panel().field("NAME").at(4, 6);
    ASSERT_EQ(call(Function::set_field_def, panel().field("NAME").record()), rc::ok);
    const RECT moved = rectangle("NAME");
    EXPECT_EQ(moved.top - before.top, 2 * 16);
    EXPECT_EQ(moved.left - before.left, 2 * 8);
    EXPECT_EQ(moved.bottom - moved.top, before.bottom - before.top);
    EXPECT_GT(moved.bottom - moved.top, 0);

    panel().field("NAME").with(field_def::height, 20);
    ASSERT_EQ(call(Function::set_field_def, panel().field("NAME").record()), rc::ok);
    EXPECT_EQ(rectangle("NAME").bottom - rectangle("NAME").top, 32);
}

// A picture button looks pressed while its own window holds the mouse, and only then: a button drawn without a
// window of its own is never taken for the one that holds it.
TEST_F(CellMetrics, OnlyTheWindowThatHoldsTheMouseLooksPressed) {
    constexpr int pressed = 2;
    display();
    const HWND window = window_handle();
    ReleaseCapture();
    EXPECT_EQ(capture_owner_state(0, window), 0);
    EXPECT_EQ(capture_owner_state(0, nullptr), 0);
    SetCapture(window);
    EXPECT_EQ(capture_owner_state(0, window), pressed);
    EXPECT_EQ(capture_owner_state(0, nullptr), 0);
    EXPECT_EQ(capture_owner_state(1, window), 1);
    ReleaseCapture();
}

} // namespace
} // namespace wyn::test
