/*
 * Builds the rows of the property grid for one kind of item and gives access to their cells and to
 * the record behind them. The item kind selects both the property table and the session record, so
 * it is chosen before rows are built or values read. Table rows come first, in table order, and
 * the rows of a hosted control follow. A caller that keeps its own list gets a notification
 * instead of rows.
 */
#include "editor/properties/property_list.h"

#include "core/api/call_api_function.h"
#include "editor/edited_panel/design_settings.h"
#include "editor/properties/grid_state.h"
#include "editor/properties/hosted_properties.h"
#include "editor/properties/list_dialogs.h"
#include "editor/properties/property_values.h"
#include "editor/session/call_block.h"
#include "editor/tree/tree_input.h"
#include "editor/windows/editor_windows.h"

namespace wyn::editor {
namespace {

// Buttons take their mnemonics from their captions, other controls from a static text before them.
bool has_own_mnemonic(const RecordBuffer& field) {
    switch (field[field_def::ctrl_type]) {
    case ControlKind::image: return true;
    case ControlKind::push_button:
    case ControlKind::radio_button:
    case ControlKind::check_box: return false;
    default: return session.panel[panel_def::static_text_mnemonics];
    }
}

bool field_allows(const PropertyItem& item, const RecordBuffer& field) {
    if (item == field_def::prog_off) return field[field_def::own_prog_off];
    if (item == field_def::prog_num) return field[field_def::own_prog_num];
    if (item == field_def::prog_len) return field[field_def::own_prog_len];
    if (item == field_def::prog_dec) return field[field_def::own_prog_dec];
    // Whatever is not one of the four items above falls under the mnemonic rule, so a new
    // conditional item needs a test of its own before this line.
    return has_own_mnemonic(field);
}

bool may_be_changed(const PropertyRow& row) {
    // Only conditional rows go on to the item; for the others the access alone decides.
    if (row.access != PropertyAccess::if_item_allows) return row.access == PropertyAccess::writable;
    // A toolbar has neither a menu nor a toolbar.
    return property_grid.item_kind == item::panel ? !session.editing_toolbar() : field_allows(row.item, session.field);
}

std::string shown_value(const PropertyRow& row) {
    // Several selected items may differ in a value, so their cells start out blank.
    if (property_grid.item_kind == several_items) return {};
    if (property_grid.item_kind == item::panel) {
        if (row.form == PropertyForm::heading && session.editing_toolbar()) return "Toolbar panel";
        if (row.item == panel_def::name && session.panel[panel_def::name] == unnamed_panel) return "No name";
    }
    return property_as_text(row, property_record());
}

void add_table_rows() {
    const bool of_panel = property_grid.item_kind == item::panel;
    // The values shown must be the real attributes and not the editing defaults, which return
    // after the loop.
    if (of_panel) apply_panel_design_settings();
    for (const PropertyRow& row : property_grid.table) {
        // The count starts at zero after clear_rows, so a row's index is also its place in the
        // table; property_row relies on that.
        const int index = property_grid.row_count++;
        property_grid.cells().set(grid_panel::name(index),
                                  row.form == PropertyForm::heading ? "Object type" : row.label);
        set_property_value(index, shown_value(row));
        if (!may_be_changed(row)) property_grid.protect(index);
    }
    if (of_panel) reset_panel_editing_defaults();
}

// The text buffer stays: a row's editor may have filled it for an apply that is still to come.
void clear_rows() {
    // Blanks the area only up to the text buffer, which therefore has to lie behind the cells of
    // the rows.
    fill_bytes(slice(Bytes{property_grid.area}, 0, PropertyGrid::text_buffer.offset), ' ');
    property_grid.types = {};
    property_grid.hosted_kinds = {};
    property_grid.row_count = 0;
}

PropertyTable table_for(int item_kind) {
    switch (item_kind) {
    case item::panel: return panel_properties(forms_mode());
    case item::static_text: return static_properties(forms_mode());
    case item::group: return group_properties(forms_mode());
    case item::repeat: return repeat_properties(forms_mode());
    // Positive kinds are field numbers. Several items share the field table, and anything else
    // gets an empty one, which leaves the list without table rows.
    default: return item_kind > 0 || item_kind == several_items ? field_properties(forms_mode()) : PropertyTable{};
    }
}

} // namespace

void choose_property_table(int item_kind) {
    // Kind and table are set together, because property_record goes by the one and property_row by
    // the other.
    property_grid.item_kind = item_kind;
    property_grid.table = table_for(item_kind);
}

void build_property_list(int item_kind) {
    choose_property_table(item_kind);
    if (call_block.notify_item_changes) {
        notify_item_change(take_tree_enter_pending());
        return;
    }
    call_api_function(Function::set_panel_fields, property_grid.area.data());
    call_api_function(Function::set_panel_types, property_grid.types.data());

    clear_rows();
    add_table_rows();
    // A hosted control without a handle has no object to ask for properties, so it gets the table
    // rows only.
    if (item_kind > 0 && is_hosted_control(session.field) && session.field[field_def::handle.low] != 0)
        add_hosted_control_rows();
    // The count is final only here, with the hosted control's rows included.
    set_dialog_repeat_rows(property_grid.row_count);
}

void refresh_property_rows() {
    // The list is built and displayed in the property window, and the edit window is made current
    // again at the end, as apply_property_change promises its callers.
    focus_property_window();
    build_property_list(property_grid.item_kind);
    display_editor_window();
    focus_edit_window();
}

void free_property_grid() { property_grid.reset(); }

RecordBuffer& property_record() {
    switch (property_grid.item_kind) {
    case item::panel: return session.panel;
    case item::static_text: return session.static_text;
    case item::group: return session.group;
    case item::repeat: return session.repeat;
    // Fields of any number end up here, and so does a selection of several items. The reference is
    // to the session's own record, so a write through it changes the item's definition.
    default: return session.field;
    }
}

const PropertyRow& property_row(int row) {
    // A row outside the table, such as one of a hosted control, yields separator_row, so callers
    // get a valid reference for any index.
    return row >= 0 && property_grid.is_table_row(row) ? property_grid.table[row] : separator_row;
}

// The view points into the grid's cells and changes when the rows are refilled; copy it to keep
// the value.
std::string_view property_value(int row) { return property_grid.cells()[grid_panel::value(row)]; }

void set_property_value(int row, std::string_view text) { property_grid.cells().set(grid_panel::value(row), text); }

std::string_view property_text() { return property_grid.cells()[PropertyGrid::text_buffer]; }

void set_property_text(std::string_view text) { property_grid.cells().set(PropertyGrid::text_buffer, text); }

std::string_view locate_property_item(int row) {
    return variable_item(property_record(), property_row(row).item.var_item());
}

// For a row's editor: the bytes go into the record unconverted and the cell gets their text form.
// The flag then keeps change_listed_item from storing the cell's text over them.
void store_property_item(int row, std::string_view bytes) {
    replace_variable_item(property_record(), property_row(row).item.var_item(), bytes);
    set_property_value(row, property_as_text(property_row(row), property_record()));
    property_grid.value_is_stored = true;
}

} // namespace wyn::editor
