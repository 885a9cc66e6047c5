// A panel with a repeat group of two columns, for the tests of this folder.
#pragma once

#include "core/text/numbers.h"
#include "core/text/text.h"
#include "tests/support/library_test.h"
#include "wyn/records/repeat_ext.h"

namespace wyn::test {

class TableTest : public LibraryTest {
protected:
    static constexpr int row_length = 9; // ITEM and QTY

    RepeatBuilder& table(int rows, int visible_rows) {
        panel().entry("ITEM").at(2, 2).picture("X(6)").size(8, 2);
        panel().entry("QTY").at(2, 12).picture("ZZ9").size(5, 2);
        return panel().repeat({"ITEM", "QTY"}, rows, visible_rows);
    }

    // It lies beside the table.
    void add_scroll_bar(RepeatBuilder& repeat) {
        panel().scroll_bar("BAR").at(2, 20).size(2, 10).display_only();
        repeat.scroll_bar("BAR");
    }

    static std::string item_name(int row) { return format_long(row, 6); }

    void fill_rows(int rows) {
        for (int row = 1; row <= rows; ++row) set_value("ITEM", item_name(row), row);
    }

    std::string item_on_screen(int row) { return text_of(control("ITEM", row)); }

    static RecordBuffer definition(int id = 1) {
        RecordBuffer record{repeat_def::layout};
        record.set(repeat_def::id, id);
        EXPECT_EQ(call(Function::get_repeat_def, record), rc::ok);
        return record;
    }

    // The next converse begins where the library left the cursor in the group.
    KeyCode converse_on() {
        data().set(converse_data::next_occurs, 0);
        return converse();
    }
};

} // namespace wyn::test
