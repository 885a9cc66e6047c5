// A window without a panel, for the tests of windows as such.
#pragma once

#include "tools/panel_builder/calls.h"
#include "tools/panel_builder/item_builders.h"
#include "wyn/records/window_def.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace wyn::test {

// 40 by 10 cells unless told otherwise: `TestWindow{"A", WindowBorder::dialog}.with(...).open()`.
class TestWindow : public client::DefinitionBuilder<TestWindow> {
public:
    // The name's text serves as the title as well.
    explicit TestWindow(Name name, WindowBorder border = WindowBorder::main) : DefinitionBuilder{window_def::layout} {
        with(window_def::name, name).with(window_def::bor_type, border).with(window_def::title, name.text());
        with(window_def::title_rows, 1).size(40, 10).at(25, 50);
    }

    TestWindow& size(int width, int height) { return with(window_def::width, width).with(window_def::height, height); }
    TestWindow& at(int row, int col) { return with(window_def::row, row).with(window_def::col, col); }
    // Asks the library for the owner's id, so open the owner before calling this.
    TestWindow& inside(TestWindow& owner) { return with(window_def::ownr_id, owner.now()[window_def::window_id]); }

    // A failed call is recorded but does not stop the test, and the chain goes on.
    TestWindow& open() {
        EXPECT_EQ(client::call(Function::open_window, record()), rc::ok);
        return *this;
    }
    // Reads the definition as the library has it now.
    RecordBuffer& now() {
        // The answer goes into this object's own record, and the reference returned is to that
        // record, not to a copy.
        EXPECT_EQ(client::call(Function::get_window_def, record()), rc::ok);
        return record();
    }
    // Reads the definition afresh before setting the one item, so that the others go back as the
    // library has them.
    template <class Item, class T>
    void change(Item item, const T& value) {
        now().set(item, value);
        EXPECT_EQ(client::call(Function::set_window_def, record()), rc::ok);
    }
    HWND handle() { return reinterpret_cast<HWND>(now()[window_def::handle]); }
};

// A client area starts at 0, 0, so its right and bottom are its width and height.
inline std::pair<int, int> client_size_of(HWND window) {
    RECT area{};
    GetClientRect(window, &area);
    return {area.right, area.bottom};
}

// All the bits must be set: WS_CAPTION has two, and a window with WS_BORDER alone does not pass.
inline bool has_style(HWND window, DWORD bits) { return (GetWindowLongA(window, GWL_STYLE) & bits) == bits; }

} // namespace wyn::test
