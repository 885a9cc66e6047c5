/*
 * Keeps track of which item of the edited panel is current and finds the item at a given cell. A
 * positive kind is a field id; the panel, statics, groups and repeat groups have kinds of their
 * own. A static is remembered by two session values, a group or repeat group by the id inside its
 * session buffer. An item is therefore named first and fetched after, and cursor clamping relies
 * on the buffer which that fetch filled.
 */
#include "editor/items/current_item.h"

#include "editor/blocks/item_block.h"
#include "editor/edited_panel/design_settings.h"
#include "editor/items/definitions.h"
#include "editor/items/edit_cursor.h"
#include "editor/properties/property_list.h"
#include "editor/windows/editor_windows.h"
#include "fields/format/field_format.h"
#include "fields/records/field_selection.h"

namespace wyn::editor {
namespace {

// Either a type byte or the special format will do, but the initial value must also begin with
// something other than a null byte, and an occurrence above 1 is refused.
bool has_formatted_value(const RecordBuffer& field) {
    const ControlKind kind = field[field_def::ctrl_type];
    const std::string_view value = field[field_def::initial_val];
    return (field[field_def::type_byte] != 0 || field[field_def::spec_fmt] == SpecialFormat::special) &&
           (kind == ControlKind::custom || kind == ControlKind::entry) && field[field_def::occurrence] <= 1 &&
           !value.empty() && value[0] != '\0';
}

void fetch_current_field() {
    session.field = read_field_def(session.current_item);
    // The field is selected only after it passes the first test. If the selection fails, the
    // buffer keeps the text of an earlier field.
    if (has_formatted_value(session.field) && select_field(session.current_item))
        numeric_display_buffer = format_field_for_display(session.field[field_def::initial_val], ValueForm::work);
}

struct Hit {
    ItemRef which;
    PanelCell corner;
};

std::optional<Hit> find_other_than_field(int row, int col) {
    // The static lookup takes the cell with the panel's own row and column added, the two lookups
    // below take it as given.
    if (const auto corner = static_at_cell(row + current.panel[panel_def::row], col + current.panel[panel_def::col]))
        return Hit{{.kind = item::static_text, .static_row = corner->row, .static_col = corner->col}, *corner};
    if (const int id = group_at_cell(row, col, GroupKind::any))
        return Hit{{.kind = item::group, .id = id}, {current.group[group_def::row], current.group[group_def::col]}};
    if (const int id = repeat_at_cell(row, col))
        return Hit{{.kind = item::repeat, .id = id},
                   {current.repeat[repeat_def::row], current.repeat[repeat_def::col]}};
    return std::nullopt;
}

void clamp_cursor_into(const RecordBuffer& record, ItemKind kind) {
    const auto& [layout, id, row, col, width, height] = layout_of(kind);
    // Sizes are in tenths of a cell. From row 4, a height of 25 ends at row 5, as the part row is
    // dropped; from column 4, a width of 25 ends at column 6, as it is rounded up. The minimum of
    // one cell keeps the upper bound from falling below the lower one, which std::clamp requires.
    const int bottom = record[row] + std::max(record[height] / 10, 1) - 1;
    const int right = record[col] + std::max((record[width] + 9) / 10, 1) - 1;
    const PanelCell cursor = converse_cursor();
    set_converse_cursor(
        {std::clamp<int>(cursor.row, record[row], bottom), std::clamp<int>(cursor.col, record[col], right)});
}

} // namespace

ItemRef current_item_ref() {
    switch (const int kind = session.current_item) {
    case item::static_text:
        return {.kind = kind, .static_row = session.selected_static_row, .static_col = session.selected_static_col};
    case item::group: return {.kind = kind, .id = session.group[group_def::id]};
    case item::repeat: return {.kind = kind, .id = session.repeat[repeat_def::id]};
    default: return {.kind = kind};
    }
}

void name_current_item(const ItemRef& which) {
    session.current_item = which.kind;
    session.selected_static_row = which.kind == item::static_text ? which.static_row : -1;
    session.selected_static_col = which.kind == item::static_text ? which.static_col : -1;
    // Writes into the buffer itself, so after another kind is named the old group's other values
    // remain there under id 0.
    session.group.set(group_def::id, which.kind == item::group ? which.id : 0);
    session.repeat.set(repeat_def::id, which.kind == item::repeat ? which.id : 0);
}

void make_item_current(const ItemRef& which) {
    name_current_item(which);
    fetch_current_item();
}

void fetch_current_item() {
    const ItemRef which = current_item_ref();
    if (which.kind > 0) fetch_current_field();
    else if (which.kind == item::static_text)
        session.static_text = read_static_def(0, which.static_row, which.static_col);
    else if (which.kind == item::group) session.group = read_group_def(which.id);
    else if (which.kind == item::repeat) session.repeat = read_repeat_def(which.id);
}

void refresh_property_list() {
    // Only the panel is read anew here; for other kinds the list is built from what was fetched
    // before.
    if (session.current_item == item::panel) read_edit_panel_def();
    focus_property_window();
    build_property_list(session.current_item);
    display_editor_window();
    focus_edit_window();
}

ItemRef find_item_at(int row, int col) {
    if (row < 0 || col < 0) return {};
    Field field = current.panel.field(field_at_cell(row, col, HitBy::cursor));
    // A hit on an occurrence counts as no field, so the search goes on to statics, groups and
    // repeat groups.
    if (field.is_occurrence()) field = {};
    const bool is_background =
        field[field_def::ctrl_type] == ControlKind::image && current.panel[panel_def::overlaid_icons];
    if (field && !is_background) return {.kind = field.id()};

    // What lies on a background image comes before it, but not a group that the image lies in.
    const std::optional<Hit> other = find_other_than_field(row, col);
    if (!field) return other ? other->which : ItemRef{};
    // With a background image at row 2, column 3, a static that begins at row 4, column 5 wins,
    // but a group that begins at row 1 loses to the image.
    const bool on_image =
        other && other->corner.row >= field[field_def::row] && other->corner.col >= field[field_def::col];
    return on_image ? other->which : ItemRef{.kind = field.id()};
}

void clamp_cursor_to_item() {
    // Relies on the current item having been fetched. With the panel current the cursor stays put.
    if (session.current_item > 0) clamp_cursor_into(session.field, ItemKind::field);
    else if (session.current_item == item::static_text) clamp_cursor_into(session.static_text, ItemKind::static_text);
    else if (session.current_item == item::group) clamp_cursor_into(session.group, ItemKind::group);
    else if (session.current_item == item::repeat) clamp_cursor_into(session.repeat, ItemKind::repeat);
}

void set_edit_window_hide_switch(char letter) {
    const RecordBuffer window = read_window_def(panel_edit_window);
    window.set(window_def::hide_sw, static_cast<ShowState>(letter));
    set_window_def(window);
}

} // namespace wyn::editor
