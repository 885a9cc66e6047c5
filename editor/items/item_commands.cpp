/*
 * Adds a static text or a field where the user points or the cursor stands, and deletes the item
 * that a menu command or a place picks out. A new field starts from a table row found by its tool
 * key; its definition is built in the session's buffer and then set through the library. Deletion
 * makes the chosen item current first, because the delete calls work on the session's buffers. A
 * field inside a group or repeat group needs a fixed order: its groups are deleted, then the
 * field, then the groups are set again from the fields that are left.
 */
#include "editor/items/item_commands.h"

#include "core/api/call_api_function.h"
#include "core/fonts/fonts.h"
#include "core/panels/current.h"
#include "core/statics/statics.h"
#include "editor/items/current_item.h"
#include "editor/items/definitions.h"
#include "editor/items/edit_cursor.h"
#include "editor/items/group_membership.h"
#include "editor/windows/editor_windows.h"

namespace wyn::editor {
namespace {

// What a field is like when it has just been added.
struct NewField {
    // The search key of the table: add_field_at_cursor() takes the first row whose tool matches.
    KeyCode tool;
    ControlKind kind;
    int width; // in tenths of a pixel
    int height = 0;
    Protection output = Protection::none;
    Border border = Border::none;
    int max_len = 0;
    // For a combo box or list box this is also the length of one entry: add_what_its_kind_needs()
    // copies it to ITEM-LEN.
    int prog_len = 0;
    std::string_view value{};
    std::string_view caption{};
};

// The entries of the two lists are cut by position, with no separator: 30 bytes at a prog_len of 5
// make six entries. "Three" fills its entry whole, so "ThreeFour " is two of them. The value,
// max_len and prog_len of such a row must change together.
constexpr NewField new_fields[] = {
    {.tool = tool_key::add_custom,
     .kind = ControlKind::custom,
     .width = 400,
     .border = Border::standard,
     .max_len = 10,
     .prog_len = 10},
    {.tool = tool_key::add_entry,
     .kind = ControlKind::entry,
     .width = 400,
     .border = Border::standard,
     .max_len = 10,
     .prog_len = 10},
    {.tool = tool_key::add_push_button, .kind = ControlKind::push_button, .width = 320, .max_len = 2, .value = "Ok"},
    {.tool = tool_key::add_radio_button, .kind = ControlKind::radio_button, .width = 560, .caption = "Yes"},
    {.tool = tool_key::add_check_box, .kind = ControlKind::check_box, .width = 800, .caption = "Option"},
    {tool_key::add_combo_box, ControlKind::combo_box, 800, 800, Protection::protect, Border::standard, 30, 5,
     "One  One  Two  ThreeFour Five "},
    {tool_key::add_list_box, ControlKind::list_box, 800, 800, Protection::none, Border::standard, 30, 5,
     "One  Two  ThreeFour Five Six  "},
    {tool_key::add_vertical_bar, ControlKind::vertical_scroll_bar, 160, 800, Protection::protect},
    {tool_key::add_horizontal_bar, ControlKind::horizontal_scroll_bar, 800, 160, Protection::protect},
    {.tool = tool_key::add_image,
     .kind = ControlKind::image,
     .width = 240,
     .height = 224,
     .output = Protection::display_only},
    {.tool = tool_key::add_subpanel,
     .kind = ControlKind::subpanel,
     .width = 640,
     .output = Protection::display_only,
     .max_len = 8},
};

// Reads the control type and PROG-LEN from the definition, so both must be stored in it before
// this is called.
void add_what_its_kind_needs(const RecordBuffer& field) {
    switch (field[field_def::ctrl_type]) {
    case ControlKind::push_button: field.set(field_def::help_key, key::enter); break;
    case ControlKind::combo_box:
    case ControlKind::list_box: field.set(field_def::item_len, field[field_def::prog_len]); break;
    case ControlKind::subpanel:
        // Marks the length as fixed, so that take_value_lengths() leaves the PROG-LEN of 0 from
        // the table alone.
        field.set(field_def::own_prog_len, true);
        field.set(field_def::font_id, font_id::fixed);
        break;
    default: break;
    }
}

// Works in session.field itself, which gives up whatever definition it held. Beginning with an
// empty one keeps settings of the former field out of the new one.
void define_new_field(const NewField& model, PanelCell cell) {
    RecordBuffer& field = session.field = empty_definition(field_def::layout);
    field.set(field_def::row, cell.row);
    field.set(field_def::col, cell.col);
    field.set(field_def::ctrl_type, model.kind);
    field.set(field_def::width, width_tenths(model.width));
    field.set(field_def::height, height_tenths(model.height));
    field.set(field_def::output, model.output);
    field.set(field_def::bor_type, model.border);
    field.set(field_def::max_len, model.max_len);
    field.set(field_def::prog_len, model.prog_len);
    field.assign(field_def::caption, model.caption);
    field.assign(field_def::initial_val, model.value);
    add_what_its_kind_needs(field);
    call_api_function(Function::set_field_def, field);
}

// True only for the field's first cell. A field that merely covers the cell does not count, so a
// new one may begin on top of it.
bool field_begins_at(PanelCell cell) {
    const Field field = current.panel.field(field_at_cell(cell.row, cell.col, HitBy::cursor));
    return field && field[field_def::row] == cell.row && field[field_def::col] == cell.col;
}

// The group commands look for a group at the cell and answer an empty reference if there is none.
// Delete Item ignores the cell and takes the current item. Any other command, also the 0 of a
// click, takes what lies at the cell.
ItemRef item_to_delete(int command, PanelCell cell) {
    const auto one_of = [](int kind, int id) { return id != 0 ? ItemRef{.kind = kind, .id = id} : ItemRef{}; };
    switch (command) {
    case menu_id::delete_group: return one_of(item::group, group_at_cell(cell.row, cell.col, GroupKind::any));
    case menu_id::delete_repeat: return one_of(item::repeat, repeat_at_cell(cell.row, cell.col));
    case menu_id::delete_item: return current_item_ref();
    default: return find_item_at(cell.row, cell.col);
    }
}

void delete_item(const ItemRef& which) {
    // Must come first: the calls below delete what the session's buffers and current item name,
    // not `which`.
    make_item_current(which);
    // A positive kind is a field, whose id is then the current item. A kind that no branch names
    // deletes nothing.
    if (which.kind > 0) delete_field_keep_groups();
    else if (which.kind == item::static_text) call_api_function(Function::delete_static, session.static_text);
    else if (which.kind == item::group) call_api_function(Function::delete_group, session.group);
    else if (which.kind == item::repeat) call_api_function(Function::delete_repeat, session.repeat);
}

} // namespace

void add_static_text(Placement placement) {
    const std::optional<PanelCell> cell = command_position(placement);
    if (!cell) return;
    // A text already found at this cell ends the command, so that no second one is set over it.
    if (find_static(0, cell->row, cell->col)) return set_edit_cursor({});

    RecordBuffer& text = session.static_text = empty_definition(static_def::layout);
    text.set(static_def::row, cell->row);
    text.set(static_def::col, cell->col);
    text.set(static_def::width, width_tenths(320));
    text.set(static_def::height, height_tenths(160));
    text.assign(static_def::text, "Text");
    call_api_function(Function::set_static_def, text);
}

// Without a place, or where a field already begins at the cell, nothing happens. With a tool that
// has no row in the table nothing is added, but the window is still shown anew.
void add_field_at_cursor(KeyCode tool, Placement placement) {
    const std::optional<PanelCell> cell = command_position(placement);
    if (!cell || field_begins_at(*cell)) return;
    const auto* const model = std::ranges::find(new_fields, tool, &NewField::tool);
    if (model != std::end(new_fields)) define_new_field(*model, *cell);
    display_editor_window();
}

void delete_current_items() {
    const bool from_menu = session.converse[converse_data::key] == key::menu;
    // MENU-ID counts only when the input was a menu choice. Otherwise 0 makes item_to_delete() go
    // by the place.
    const int command = from_menu ? session.converse[converse_data::menu_id] : 0;
    if (command == menu_id::delete_nothing) return set_edit_cursor({});
    const std::optional<PanelCell> cell = command_position(from_menu ? Placement::at_cursor : Placement::by_click);
    if (!cell) return;
    delete_item(item_to_delete(command, *cell));
    // Only now, since deleting a field still reads the current item, which names something that is
    // gone afterwards.
    name_current_item({});
    refresh_property_list();
}

// Deleting and rebuilding a group makes it current, so the current item is put back at the end. It
// then holds the id of the deleted field, and the caller has to name another.
void delete_field_keep_groups() {
    const Restore keep{session.current_item};
    // Read before anything is deleted: the group ids below come from this copy.
    const RecordBuffer field = read_field_def(session.current_item);
    // An id alone is not enough: the panel must really have that repeat group, or there is nothing
    // to delete and rebuild. The same goes for the group.
    const bool in_repeat = static_cast<bool>(current.panel.repeat(field[field_def::repeat_id]));
    const bool in_group = static_cast<bool>(current.panel.group(field[field_def::group_id]));
    if (in_repeat) delete_repeat_by_id(field[field_def::repeat_id]);
    if (in_group) delete_group_by_id(field[field_def::group_id]);
    call_api_function(Function::delete_field, field);
    // Gathers the members by what lies inside the rectangle, so the field must be gone by now or
    // it would be taken in again. The frame comes from the buffer that delete_group_by_id()
    // filled.
    if (in_group) rebuild_group();
    if (in_repeat) rebuild_repeat();
}

} // namespace wyn::editor
