// SET-PROPERTY and GET-PROPERTY on the item that the editor is showing.
#include "core/panels/editor_hooks.h"
#include "core/properties/property_text.h"
#include "core/text/numbers.h"
#include "editor/edited_panel/design_settings.h"
#include "editor/items/current_item.h"
#include "editor/properties/follow_up.h"
#include "editor/properties/grid_state.h"
#include "editor/properties/property_apply.h"
#include "editor/windows/editor_windows.h"
#include "wyn/records/property.h"

#include <utility>

namespace wyn::editor {
namespace {

// A session begins with the panel's properties listed and no item picked.
int item_on_show() {
    if (!session.edit_session_open) return item::none;
    // The panel counts as shown only while the grid lists it; with no item picked and another list
    // in the grid, the answer is item::none.
    return session.current_item == item::none && property_grid.item_kind == item::panel ? item::panel
                                                                                        : session.current_item;
}

bool addresses_item(RecordView request, int kind) {
    const int id = request[property::id];
    switch (request[property::object_type]) {
    case PropertyObject::panel: return kind == item::panel;
    // A positive kind is itself the field's id, so kind 12 answers to a request for field 12 and
    // no other.
    case PropertyObject::field: return kind > 0 && kind == id;
    case PropertyObject::static_item:
        // A static is matched by its place and not by the id in the request.
        return kind == item::static_text && request[property::row] == session.selected_static_row &&
               request[property::col] == session.selected_static_col;
    case PropertyObject::group: return kind == item::group && id == session.group[group_def::id];
    case PropertyObject::repeat: return kind == item::repeat && id == session.repeat[repeat_def::id];
    default: return false;
    }
}

bool addresses_row(RecordView request, const PropertyRow& row) {
    const bool same_offset = row.item.offset == parse_long(request[property::offset]);
    switch (request[property::type]) {
    case PropertyPart::numeric: return row.item.part == Part::numeric && same_offset && !row.twin;
    case PropertyPart::character: return row.item.part == Part::character && same_offset;
    // For a variable item the row's offset is the index of its letter, so 'A' matches 0 and 'C'
    // matches 2. The request's own offset is a position within the value here and takes no part in
    // the match.
    case PropertyPart::variable: return row.item.is_variable() && row.item.offset == request[property::var_type] - 'A';
    default: return false;
    }
}

// The request's value as the row would take it from the grid; none where it means something else.
std::optional<std::string_view> as_grid_text(RecordView request, const PropertyRow& row) {
    if (row.access == PropertyAccess::read_only) return std::nullopt;
    const std::string_view value = as_text(request.part(Part::variable));
    const PropertyFormat format = request[property::format];
    if (row.item.part == Part::numeric)
        return format != PropertyFormat::long_number ? std::optional{value} : std::nullopt;

    const size_t length = as_size(parse_long(request[property::len]));
    // An empty value, or one longer than a fixed item can hold, is not passed through the grid.
    if (length == 0 || (!row.item.is_variable() && length > row.item.length)) return std::nullopt;
    if (row.form == PropertyForm::colour || row.form == PropertyForm::byte_number)
        return format == PropertyFormat::decimal || format == PropertyFormat::number ? std::optional{value}
                                                                                     : std::nullopt;
    if (row.form == PropertyForm::yes_no || row.form == PropertyForm::bit_set || !is_plain_format(format))
        return std::nullopt;

    const PropertyVarAction action = request[property::var_act];
    // The grid replaces a variable value as a whole, so a request that starts further in, inserts,
    // removes or appends has no grid text.
    const bool edits_within = parse_long(request[property::offset]) != 0 || action == PropertyVarAction::insert ||
                              action == PropertyVarAction::remove || action == PropertyVarAction::append;
    if (row.item.is_variable() && edits_within) return std::nullopt;
    // Only the stated length counts: 5 of "Total amount" gives "Total". The result is a view of
    // the request and must not outlive it.
    return slice(value, 0, length);
}

// The library writes into the edited panel itself, which meanwhile has to carry its real attributes. Only a
// change that the editor applies has an undo of its own.
void leave_to_runtime(const PropertyRow& row) {
    // The pointer also marks the change as pending, so it must not be null, and the row has to
    // live until take_over_runtime_change. That is why separator_row stands in when no row
    // matches.
    property_grid.row_left_to_runtime = &row;
    if (property_grid.item_kind != item::panel) return;
    apply_panel_design_settings();
    set_edit_panel_def();
}

void take_over_runtime_change() {
    // Taking the pointer clears it, so a second call without a new request does nothing.
    const PropertyRow* row = std::exchange(property_grid.row_left_to_runtime, nullptr);
    if (row == nullptr) return;
    focus_edit_window();
    if (property_grid.item_kind == item::panel) {
        // The library changed its own definition and not session.panel, so it is read first.
        // follow_panel_change then captures the result and puts the editing defaults back.
        read_edit_panel_def();
        follow_panel_change(*row);
    }
    fetch_current_item();
    refresh_property_rows();
}

EditorProperty set_property_of_shown_item(RecordView request) {
    const int kind = item_on_show();
    if (!addresses_item(request, kind)) return EditorProperty::not_edited_item;
    // The table is chosen only once the request is known to concern the shown item, and before the
    // search below, which runs through it.
    choose_property_table(kind);
    focus_edit_window();
    read_edit_panel_def();
    // The session's records are brought up to date before a single value in them is replaced; a
    // stale record would carry old values back to the panel.
    fetch_current_item();

    const PropertyTable table = property_grid.table;
    const auto row = std::ranges::find_if(table, [&](const PropertyRow& each) { return addresses_row(request, each); });
    const std::optional<std::string_view> text = row != table.end() ? as_grid_text(request, *row) : std::nullopt;
    // A program's value is its own, whatever a row's editor left behind.
    property_grid.value_is_stored = false;
    if (text) apply_property_change(*row, *text);
    else leave_to_runtime(row != table.end() ? *row : separator_row);
    // With refresh_after the library makes the change itself, and the rows are rebuilt when this
    // file is called again with an empty record.
    return text ? EditorProperty::applied : EditorProperty::refresh_after;
}

} // namespace
} // namespace wyn::editor

namespace wyn {

EditorProperty apply_set_property_in_editor(RecordView property) {
    // A request with a record comes before the change. An empty record means that the library has
    // finished, and ends what leave_to_runtime began.
    if (property) return editor::set_property_of_shown_item(property);
    editor::take_over_runtime_change();
    return EditorProperty::not_edited_item;
}

// The view shows session.panel with its real attributes in place, so it is good only until
// return_edited_panel_def puts the editing defaults back. It is empty when the panel is not the
// item on show.
RecordView lend_edited_panel_def() {
    if (editor::item_on_show() != editor::item::panel) return {};
    editor::apply_panel_design_settings();
    return editor::session.panel.view();
}

void return_edited_panel_def() { editor::reset_panel_editing_defaults(); }

} // namespace wyn
