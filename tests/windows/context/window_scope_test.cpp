#include "core/panels/current.h"
#include "tests/support/library_test.h"
#include "tests/support/test_window.h"
#include "windows/classes/guarded_procedure.h"
#include "windows/context/window_scope.h"

#include <stdexcept>

namespace wyn::test {
namespace {

class WindowContext : public LibraryTest {
protected:
    WindowContext() {
        other.open();
        panel().entry("NAME");
        display();
        set_current_field(id_of("NAME"));
    }
    TestWindow other{"OTHER"};
};

TEST_F(WindowContext, TheSelectionComesBackAlthoughTheTableHasChanged) {
    {
        const WindowScope scope{other.handle()};
        ASSERT_TRUE(scope);
        EXPECT_EQ(current.window[window_def::name], Name{"OTHER"});
        EXPECT_FALSE(current.field);
        TestWindow{"THIRD"}.open();
    }
    EXPECT_EQ(current.window[window_def::name], Name{"MAIN"});
    EXPECT_EQ(current.field.id(), id_of("NAME"));

    {
        const WindowScope scope{other.handle()};
        DestroyWindow(window_handle());
    }
    EXPECT_FALSE(current.window || current.panel || current.field);
}

TEST_F(WindowContext, RefusesAStrangeWindowAndAnEleventhLevel) {
    EXPECT_FALSE(WindowScope{GetDesktopWindow()});
    int depth = 0;
    while (depth < 20 && push_window_context(other.handle())) ++depth;
    EXPECT_EQ(depth, 10);
    for (int pops = 0; pops < 12; ++pops) pop_window_context();
    EXPECT_EQ(current.field.id(), id_of("NAME"));
}

TEST_F(WindowContext, PaintingGivesBackAllThatItTakes) {
    const int before = owned_handle_count;
    RedrawWindow(window_handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    EXPECT_EQ(owned_handle_count, before);
    EXPECT_EQ(current.field.id(), id_of("NAME"));
}

LRESULT failing_procedure(HWND, UINT, WPARAM, LPARAM) { throw std::runtime_error{"failed"}; }

TEST_F(WindowContext, APaintThatThrowsIsNotRepeated) {
    SetWindowLongPtrA(other.handle(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(guarded<failing_procedure>));
    RedrawWindow(other.handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_FALSE(GetUpdateRect(other.handle(), nullptr, FALSE));
}

} // namespace
} // namespace wyn::test
