/*
 * Creates groups and repeat groups at a cell and opens the options of existing ones. A new frame
 * is stored in the panel with a default size before the user places it, then it is either deleted
 * again or read back, given its border and stored once more. The work goes through the session's
 * buffers and current item, which the placing functions and the options dialogs share. Repeat
 * groups are refused while the toolbar is edited.
 */
#include "editor/items/group_commands.h"

#include "core/api/call_api_function.h"
#include "core/groups/groups.h"
#include "core/repeats/repeat_groups.h"
#include "editor/blocks/item_block.h"
#include "editor/help/messages.h"
#include "editor/items/current_item.h"
#include "editor/items/definitions.h"
#include "editor/items/edit_cursor.h"
#include "editor/items/group_membership.h"
#include "editor/options/item_options.h"
#include "editor/windows/editor_windows.h"

namespace wyn::editor {
namespace {

// In tenths of a pixel.
constexpr int new_frame_width = 400;
// With cells 8 pixels wide and 16 high, a new frame is 50 by 10 tenths of a cell, which is five
// columns by one row.
constexpr int new_frame_height = 160;

void make_group_at(PanelCell cell) {
    const int id = lowest_free_group_id();
    // Id 0 means that no id is free, and nothing is made.
    if (id == 0) return;
    // The reference stays bound to session.group, so it also sees the definition that is read back
    // after the placing.
    const RecordBuffer& group = session.group = empty_definition(group_def::layout);
    // Must follow the assignment above: naming the item writes the id into the new buffer, and an
    // empty definition assigned later would wipe it out.
    name_current_item({.kind = item::group, .id = id});
    group.set(group_def::row, cell.row);
    group.set(group_def::col, cell.col);
    group.set(group_def::width, width_tenths(new_frame_width));
    group.set(group_def::height, height_tenths(new_frame_height));
    group.set(group_def::tab_within, TabWithin::no);
    group.set(group_def::select_type, SelectType::no_member);
    store_group();

    const bool placed = place_group_interactively();
    const CurrentWindowScope edit_window{session.edit_window_name}; // the user may have left it
    if (!placed) return delete_group_by_id(id);
    // Placing may have changed the stored definition, so it is read again before the border is
    // added; storing the older buffer could undo the user's placement.
    session.group = read_group_def(id);
    group.set(group_def::bor_type, Border::standard);
    store_group();
}

void make_repeat_at(PanelCell cell) {
    const int id = lowest_free_repeat_id();
    if (id == 0) return;
    const RecordBuffer& repeat = session.repeat = empty_definition(repeat_def::layout);
    // As with a group, this puts the id into the buffer just emptied and so has to come after it.
    name_current_item({.kind = item::repeat, .id = id});
    repeat.set(repeat_def::row, cell.row);
    repeat.set(repeat_def::col, cell.col);
    repeat.set(repeat_def::width, width_tenths(new_frame_width));
    repeat.set(repeat_def::height, height_tenths(new_frame_height));
    store_repeat();

    const bool placed = place_repeat_interactively();
    const CurrentWindowScope edit_window{session.edit_window_name};
    if (!placed) return delete_repeat_by_id(id);
    session.repeat = read_repeat_def(id);
    repeat.set(repeat_def::bor_type, Border::standard);
    store_repeat();
}

void edit_frame_options(const ItemRef& which, KeyCode (*run_dialog)(), KeyCode place_key, bool (*place)()) {
    make_item_current(which);
    const KeyCode code = run_dialog();
    // Both keys accept the dialog, so the property list is renewed even when placing follows.
    // Other keys leave it as it was.
    if (code == key::enter || code == place_key) refresh_property_list();
    if (code != place_key) return;
    place();
    // Also when the user left the outline where it was, or turned to another window.
    const bool group = which.kind == item::group;
    const KindLayout& words = layout_of(group ? ItemKind::group : ItemKind::repeat);
    const RecordBuffer& frame = group ? session.group : session.repeat;
    // The corner comes from the session's buffer, which holds the fetched frame even when nothing
    // was moved.
    set_edit_cursor({frame[words.row], frame[words.col]});
}

} // namespace

bool refuse_repeat_in_toolbar() {
    if (session.editing_toolbar())
        show_editor_message("Repeat groups not allowed in toolbar", "Error", MessageIcon::stop);
    return session.editing_toolbar();
}

void make_group_from_items(int kind, Placement placement) {
    // Asked once before the user has to click and once after, because picking a position can
    // switch the edit target.
    const auto refused = [kind] { return kind == item::repeat && refuse_repeat_in_toolbar(); };
    if (refused()) return;
    const std::optional<PanelCell> cell = command_position(placement);
    if (!cell || refused()) return; // the click may have been in the toolbar
    set_converse_cursor(*cell);
    if (kind == item::group) make_group_at(*cell);
    else make_repeat_at(*cell);
    // An empty reference names the panel, so the new frame does not stay current whether it was
    // kept or deleted.
    name_current_item({});
    // Puts the command cell back to where the frame was asked for, wherever placing left it.
    set_edit_cursor(*cell);
}

void create_group_at_cursor() {
    if (const int id = group_at_cell(session.edit_cursor_row, session.edit_cursor_col, GroupKind::any))
        edit_frame_options({.kind = item::group, .id = id}, edit_group_options, place_group_key,
                           place_group_interactively);
    else if (user_agrees("Cursor is not within a group - create a new one?", "Group"))
        make_group_from_items(item::group, Placement::at_cursor);
}

void create_repeat_at_cursor() {
    // Comes before the lookup, so in the toolbar neither the options nor the offer appears.
    if (refuse_repeat_in_toolbar()) return;
    if (const int id = repeat_at_cell(session.edit_cursor_row, session.edit_cursor_col))
        edit_frame_options({.kind = item::repeat, .id = id}, edit_repeat_options, place_repeat_key,
                           place_repeat_interactively);
    else if (user_agrees("Cursor is not within a repeat group - create a new one?", "Repeat group"))
        make_group_from_items(item::repeat, Placement::at_cursor);
}

} // namespace wyn::editor
