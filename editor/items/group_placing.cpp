// A group or repeat group that is moved takes its members along; one that is sized gathers them anew.
#include "core/api/call_api_function.h"
#include "core/panels/current.h"
#include "editor/blocks/item_block.h"
#include "editor/items/current_item.h"
#include "editor/items/definitions.h"
#include "editor/items/edit_cursor.h"
#include "editor/items/group_commands.h"
#include "editor/items/group_membership.h"
#include "editor/items/outline_loop.h"
#include "editor/windows/editor_windows.h"

#include <set>

namespace wyn::editor {
namespace {

// The drag leaves the panel's entry without members, so the buffer, which still lists them, takes the new place.
// Answers how far it went, if it was moved and not sized.
std::optional<PanelCell> take_dragged_place(const RecordBuffer& frame, const KindLayout& words) {
    const ItemPlace place = apply_drag_to_item();
    const PanelCell distance{place.row - frame[words.row], place.col - frame[words.col]};
    const bool sized = place.width != frame[words.width] || place.height != frame[words.height];
    frame.set(words.row, place.row);
    frame.set(words.col, place.col);
    frame.set(words.width, place.width);
    frame.set(words.height, place.height);
    set_edit_cursor({place.row, place.col});
    return sized || (distance.row == 0 && distance.col == 0) ? std::nullopt : std::optional{distance};
}

enum class TabPlace { anew, kept };

// A member takes a new place in the tab order; a repeat group's scroll bar keeps its own.
void shift_field(int id, PanelCell distance, TabPlace tab = TabPlace::anew) {
    if (!current.panel.field(id)) return;
    const RecordBuffer field = read_field_def(id);
    field.add(field_def::row, distance.row);
    field.add(field_def::col, distance.col);
    if (tab == TabPlace::anew) field.set(field_def::tab_num, 0);
    replace_field_def(field);
}

// Answers the groups or repeat groups, as `owner` says, that the fields belong to.
std::set<int> shift_members(const std::vector<int>& ids, PanelCell distance, Word owner) {
    std::set<int> owners;
    for (const int id : ids) {
        shift_field(id, distance);
        owners.insert(current.panel.field(id)[owner]);
    }
    owners.erase(0);
    return owners;
}

void shift_group_frame(int id, PanelCell distance) {
    if (!current.panel.group(id)) return;
    const RecordBuffer group = read_group_def(id);
    call_api_function(Function::delete_group, group);
    group.add(group_def::row, distance.row);
    group.add(group_def::col, distance.col);
    call_api_function(Function::set_group_def, group);
}

void apply_group_outline() {
    fetch_current_item();
    const std::optional<PanelCell> distance = take_dragged_place(session.group, layout_of(ItemKind::group));
    call_api_function(Function::delete_group, session.group);

    const bool has_members = session.group[group_def::select_type] != SelectType::no_member;
    const bool takes_members_along = has_members && distance && !group_member_ids().empty();
    std::set<int> repeats;
    if (takes_members_along) repeats = shift_members(group_member_ids(), *distance, field_def::repeat_id);
    else if (has_members) repeats = {gather_group_members()};
    else set_group_members({});
    store_group();

    if (takes_members_along) display_editor_window();
    for (const int id : repeats) rebuild_repeat_by_id(id);
}

void apply_repeat_outline() {
    fetch_current_item();
    const std::optional<PanelCell> distance = take_dragged_place(session.repeat, layout_of(ItemKind::repeat));
    call_api_function(Function::delete_repeat, session.repeat);

    if (distance && !repeat_member_ids().empty()) {
        for (const int id : shift_members(repeat_member_ids(), *distance, field_def::group_id))
            shift_group_frame(id, *distance);
        shift_field(session.repeat[repeat_def::vert_bar_id], *distance, TabPlace::kept);
        shift_field(session.repeat[repeat_def::hor_bar_id], *distance, TabPlace::kept);
    } else {
        gather_repeat_members();
    }
    store_rebuilt_repeat();
    fetch_current_item();
}

// The cursor may lie on the border, above or left of the item; the arrow keys drag from inside it.
bool place_frame(const RecordBuffer& frame, const KindLayout& words, void (*apply)()) {
    fetch_current_item();
    set_edit_cursor({std::max<int>(session.edit_cursor_row, frame[words.row]),
                     std::max<int>(session.edit_cursor_col, frame[words.col])});
    return track_current_item(apply);
}

} // namespace

bool place_group_interactively() {
    return session.current_item == item::group &&
           place_frame(session.group, layout_of(ItemKind::group), apply_group_outline);
}

bool place_repeat_interactively() {
    return session.current_item == item::repeat &&
           place_frame(session.repeat, layout_of(ItemKind::repeat), apply_repeat_outline);
}

} // namespace wyn::editor
