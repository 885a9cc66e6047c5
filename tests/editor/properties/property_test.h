// The fixture for the property window: a panel with an item of every kind, and the user's ways about the grid.
#pragma once

#include "core/text/text.h"
#include "editor/edited_panel/design_settings.h"
#include "editor/items/current_item.h"
#include "editor/properties/grid_state.h"
#include "editor/properties/list_dialogs.h"
#include "editor/properties/property_apply.h"
#include "editor/properties/property_list.h"
#include "editor/windows/editor_windows.h"
#include "tests/support/editor_test.h"
#include "wyn/records/repeat_def.h"

namespace wyn::test {

template <class T>
std::string bytes_of(T value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

// The current item's definition as the edited panel holds it, not the buffer that the grid wrote into; the
// panel's with its design values.
inline RecordBuffer definition_in_editor() {
    editor::focus_edit_window();
    if (editor::session.current_item != editor::item::panel) {
        editor::fetch_current_item();
        return editor::property_record();
    }
    editor::read_edit_panel_def();
    editor::apply_panel_design_settings();
    RecordBuffer design = editor::session.panel;
    editor::reset_panel_editing_defaults();
    return design;
}
// A variable item's text, as the grid shows it; a repeat group's source stands as its second.
inline std::string variable_text(const RecordBuffer& definition, VarItem item) {
    if (editor::session.current_item == editor::item::repeat && item.index == 1)
        return std::string{as_text(repeat_def::source(definition).part(Part::fixed))};
    return std::string{trimmed(definition[item])};
}

class PropertyTest : public EditorTest {
protected:
    static constexpr int qty = 1; // the field's id
    static constexpr editor::ItemRef the_panel{}, the_field{qty}, the_static{editor::item::static_text, 1, 2},
        the_group{.kind = editor::item::group, .id = 1}, the_repeat{.kind = editor::item::repeat, .id = 1};

    PropertyTest() {
        panel().entry("QTY").at(1, 12).size(10);
        panel().label("Quantity").at(1, 2).size(8);
        panel().check_box("RUSH", "Rush").at(4, 3).size(10);
        panel().group({"RUSH"}).frame("Order").at(3, 2).size(14, 3);
        panel().custom("LINE").at(8, 2).size(10);
        panel().repeat({"LINE"}, 5, 3);
    }

    // The forms editor's tables are the ones that the next run of the editor lists.
    static void use_forms_editor() { call_named(Function::set_prefix, "DLK"); }

    static int row_of(std::string_view label) {
        for (int row = 0; row < editor::property_grid.row_count; ++row)
            if (trimmed(editor::property_grid.cells()[editor::grid_panel::name(row)]) == label) return row;
        ADD_FAILURE() << "no row " << label;
        return 0;
    }
    static std::string shown(std::string_view label) {
        return std::string{trimmed(editor::property_value(row_of(label)))};
    }

    // These act at once, between two runs of the editor.
    static void list(const editor::ItemRef& which) {
        editor::focus_edit_window();
        editor::make_item_current(which);
        editor::refresh_property_list();
    }
    static void apply(int row, std::string_view text) {
        editor::set_property_value(row, text);
        editor::set_property_text(text);
        editor::apply_grid_change(row);
    }
    static void apply(std::string_view label, std::string_view text) { apply(row_of(label), text); }

    // A step: presses Up or Down until the cursor is on the row.
    static User& walks_to(std::string_view label) {
        return user().waits_until([label] {
            const int distance = row_of(label) - editor::property_grid.last_row;
            if (distance != 0) press_key(distance > 0 ? down_arrow : up_arrow);
            return distance == 0;
        });
    }
    static Place on_value(int screen_row) {
        return on_field("$props", editor::grid_panel::value_field, screen_row + 1);
    }
    static Place on_choice(int line) { return on_field("$proplst", editor::choice_panel::line_field, line + 1); }
};

} // namespace wyn::test
