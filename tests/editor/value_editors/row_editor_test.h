// The fixture for the editors that drop down from a row of the property grid.
#pragma once

#include "editor/properties/property_tables.h"
#include "tests/support/editor_test.h"

namespace wyn::test {

class RowEditorTest : public EditorTest {
protected:
    // Of the field "ITEM", which the test puts at row 1, column 2.
    static User& opens_field_property(std::string_view label) {
        return opens(in_editor(1, 3), editor::field_properties(false), label);
    }
    static User& opens_panel_property(std::string_view label) {
        return opens(in_editor(12, 30), editor::panel_properties(false), label);
    }
    static Field item() { return field_named(edited_panel(), "ITEM"); }

    static User& opens(const Place& item, editor::PropertyTable table, std::string_view label) {
        const auto row = std::ranges::find(table, label, &editor::PropertyRow::label) - table.begin();
        return user().clicks(item).presses(escape).presses(down_arrow, static_cast<int>(row)).presses(enter);
    }
};

} // namespace wyn::test
