/*
 * Deletes the group in `session.group` and renews its members when its select type changes to or
 * from `no_member`, the type of a frame.
 */
#include "editor/options/group_selection.h"

#include "core/api/call_api_function.h"
#include "editor/items/group_membership.h"
#include "editor/session/editor_state.h"

namespace wyn::editor {

void follow_select_type(SelectType former) {
    const bool was_frame = former == SelectType::no_member;
    const bool is_frame = session.group[group_def::select_type] == SelectType::no_member;
    if (was_frame == is_frame) return;
    call_api_function(Function::delete_group, session.group);
    // The members are cleared in both directions, and gathered only for a former frame.
    set_group_members({});
    if (was_frame) gather_group_members();
}

} // namespace wyn::editor
