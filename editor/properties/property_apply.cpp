/*
 * Applies a changed grid value to the listed item, or to each selected item, and sets the item
 * again on the edited panel. Control runs from the grid row through an undo snapshot to
 * change_listed_item, which stores the text in the session's record and calls the follow-up for
 * that kind of item. property_grid.item_kind decides which record is written, and value_is_stored
 * tells that a row's editor has already written it. The rows are rebuilt afterwards where other
 * values may have changed.
 */
#include "editor/properties/property_apply.h"

#include "core/api/call_api_function.h"
#include "core/memory/restore.h"
#include "editor/blocks/block_commands.h"
#include "editor/edited_panel/design_settings.h"
#include "editor/edited_panel/undo.h"
#include "editor/items/current_item.h"
#include "editor/items/group_membership.h"
#include "editor/items/item_measures.h"
#include "editor/properties/follow_up.h"
#include "editor/properties/grid_state.h"
#include "editor/properties/hosted_properties.h"
#include "editor/properties/property_values.h"
#include "editor/session/call_block.h"
#include "editor/windows/editor_windows.h"
#include "wyn/records/value_tables.h"

namespace wyn::editor {
namespace {

// A line is drawn by its first byte, which makes no sense as text; and the other way round.
bool follow_static_type(RecordBuffer& text, StaticType old_type) {
    const bool is_line = text[static_def::type] == StaticType::line;
    // Only a step between line and text needs a new first byte; a change from one kind of text to
    // another leaves the text alone.
    if (is_line == (old_type == StaticType::line)) return false;
    const char first = is_line ? static_cast<char>(line_char::horizontal) : 'T';
    // The first byte is replaced and not kept anywhere, so "Name" made a line and then a text
    // again comes back as "Tame".
    replace_variable_item(text, static_def::text, first + std::string{slice(text[static_def::text], 1)});
    return true;
}

bool fit_static_to_text(const RecordBuffer& text, const PropertyItem& changed) {
    const StaticType type = text[static_def::type];
    // A new font alters the width of any static, but new text alters it only where the text is not
    // a line. Multi-line statics are left at the width they have.
    const bool measured = changed == static_def::font_id || (changed == static_def::text && type != StaticType::line);
    if (!measured || type == StaticType::multi_line) return false;
    widen_static_for_text(text);
    return true;
}

// A static is found by its id or its place, and either may be what has changed.
bool follow_static_change(const PropertyItem& changed, const RecordBuffer& before) {
    RecordBuffer& text = session.static_text;
    const bool others_changed = follow_static_type(text, before[static_def::type]) || fit_static_to_text(text, changed);
    // The old record finds the static that is to go, as the new one may already carry another id
    // or place. Deleting comes first, so that the static does not end up on the panel twice.
    call_api_function(Function::delete_static, before);
    call_api_function(Function::set_static_def, text);
    // The selection is known by row and column, so it has to move along when the selected static
    // does; otherwise addresses_item would no longer recognise it.
    if (before[static_def::row] == session.selected_static_row &&
        before[static_def::col] == session.selected_static_col) {
        session.selected_static_row = text[static_def::row];
        session.selected_static_col = text[static_def::col];
    }
    return others_changed;
}

// Answers whether other rows of the list may have changed too.
bool change_listed_item(const PropertyRow& row, std::string_view text) {
    // session.panel normally holds the editing defaults. The real attributes go in before the new
    // value is stored, and follow_panel_change captures them together and puts the defaults back.
    if (property_grid.item_kind == item::panel) apply_panel_design_settings();
    const RecordBuffer before = property_record();
    if (!property_grid.value_is_stored) store_property_text(row, property_record(), text);

    switch (property_grid.item_kind) {
    case item::panel: return follow_panel_change(row);
    case item::static_text: return follow_static_change(row.item, before);
    case item::group:
        call_api_function(Function::delete_group, session.group);
        rebuild_group();
        return false;
    case item::repeat:
        call_api_function(Function::delete_repeat, session.repeat);
        store_repeat();
        return false;
    default: return follow_field_change(row.item);
    }
}

// Free text comes from the text buffer and other values from the row's cell, as does the drawing
// byte of a line. The result is a copy because the rows may be cleared and refilled while the
// change is being applied.
std::string entered_text(int index) {
    const PropertyRow& row = property_row(index);
    const bool is_line =
        row.form == PropertyForm::static_text && session.static_text[static_def::type] == StaticType::line;
    return std::string{row.is_free_text && !is_line ? property_text() : property_value(index)};
}

// A static's Type means something else than a field's.
const PropertyRow* static_row_like(const PropertyRow& field_row) {
    if (field_row.item == field_def::type_byte) return nullptr;
    const PropertyTable table = static_properties(forms_mode());
    const auto found = std::ranges::find(table, field_row.label, &PropertyRow::label);
    return found != table.end() && found->form != PropertyForm::yes_no ? &*found : nullptr;
}

void apply_multi_selection_change(int selected_item) {
    const PropertyRow& changed = property_row(property_grid.last_row);
    const PropertyRow* row = selected_item == item::static_text ? static_row_like(changed) : &changed;
    if (row == nullptr) return;
    // property_record goes by the item kind, so the kind is that of the one item while it is
    // changed. The table stays, and last_row still refers to the row that was edited.
    const Restore kind{property_grid.item_kind, selected_item};
    change_listed_item(*row, entered_text(property_grid.last_row));
}

// The cell shows no more than a summary of such a value: only its editor or SET-PROPERTY stores it.
bool is_stored_by_editor_only(const PropertyRow& row) {
    return row.item.is_variable() && (row.form == PropertyForm::number_list ||
                                      row.form == PropertyForm::discrete_values || row.form == PropertyForm::range);
}

void begin_change() {
    focus_edit_window();
    take_undo_snapshot();
}

} // namespace

void apply_grid_change(int row) {
    if (row < 0 || row >= property_grid.row_count || property_grid.is_protected(row)) return;
    // Text typed into such a cell is dropped here; the change goes on only when
    // store_property_item has already put the real value in the record.
    if (property_grid.is_table_row(row) && is_stored_by_editor_only(property_row(row)) &&
        !property_grid.value_is_stored)
        return;
    const Name next_panel = session.converse[converse_data::next_panel];
    const CurrentWindowScope input_window;
    if (property_grid.item_kind == several_items) {
        // One snapshot covers the whole selection, so it is taken before the loop and not for each
        // item.
        begin_change();
        property_grid.last_row = row;
        for_each_selected_item(apply_multi_selection_change);
    } else if (property_grid.is_table_row(row)) {
        // No begin_change here, as apply_property_change takes the snapshot itself.
        apply_property_change(property_row(row), entered_text(row));
    } else {
        begin_change();
        apply_hosted_property_change(row);
        refresh_property_rows();
    }
    property_grid.value_is_stored = false;
    session.converse.set(converse_data::next_panel, next_panel);
}

void apply_property_change(const PropertyRow& row, std::string_view text) {
    begin_change();
    const bool others_changed = change_listed_item(row, text);
    // The record is read back after setting, so the session shows what the library now holds for
    // the item.
    if (property_grid.item_kind == item::panel) read_edit_panel_def();
    else fetch_current_item();
    // A caller that keeps the list itself knows of the value it has just set.
    if (others_changed || !call_block.notify_item_changes) refresh_property_rows();
    property_grid.value_is_stored = false;
}

} // namespace wyn::editor
