/*
 * Runs the dragging of an outline. Input goes to the outline until something other than a move
 * ends the loop; track_current_item() then has the place applied and goes round again if another
 * drag is waiting. Both share KEY of the editor's converse record, where the last input stays for
 * whoever comes next.
 */
#include "editor/items/outline_loop.h"

#include "core/statics/statics.h"
#include "editor/items/current_item.h"
#include "editor/items/edit_cursor.h"

namespace wyn::editor {
namespace {

// show_outline_of() hands an item's kind straight to toggle_outline(), so the two sets of numbers
// must agree.
static_assert(item::static_text == outlined::current_static && item::group == outlined::group &&
              item::repeat == outlined::repeat);

void show_outline_of(const ItemRef& which) {
    remove_outline();
    // Called for its effect: the outline is asked for the current static, so the text has to be
    // found first.
    if (which.kind == item::static_text) find_static(0, which.static_row, which.static_col);
    toggle_outline(which.kind, which.id);
}

// With these the command that follows is meant for the outlined item.
bool selects_outlined_item(KeyCode code) {
    return code == key::switch_window || code == key::ctrl_c || code == key::ctrl_v || code == key::ctrl_x;
}

} // namespace

// A key that is already waiting is used without asking for input. The cursor before and after the
// input tells the outline how far it moved.
Nudge move_resize_loop() {
    set_converse_cursor(edit_cursor());
    for (;;) {
        const PanelCell before = converse_cursor();
        const KeyCode waiting = session.converse[converse_data::key];
        const KeyCode code = waiting != key::none ? waiting : take_panel_input({});
        const PanelCell cursor = converse_cursor();
        const Nudge result = nudge_by_arrow_key(code, cursor.row, cursor.col, before.row, before.col);
        set_edit_cursor(cursor);
        if (result != Nudge::applied) return result;
        // Cleared only after a key that was applied, or the next round would take it again. The
        // input that ends the loop stays in KEY.
        session.converse.set(converse_data::key, key::none);
    }
}

bool switched_for_align() {
    return session.converse[converse_data::key] == key::switch_window &&
           session.converse[converse_data::menu_id] == menu_id::align;
}

bool track_current_item(const std::function<void()>& apply) {
    session.converse.set(converse_data::key, key::none);
    // `placed` turns true only after a round that reached apply(), so the early returns tell
    // whether an earlier drag was applied.
    for (bool placed = false;; placed = true) {
        show_outline_of(current_item_ref());
        const Nudge result = move_resize_loop();
        const KeyCode code = session.converse[converse_data::key];
        if (selects_outlined_item(code)) session.block_selection.width = BlockSelection::current_item_alone;
        if (switched_for_align()) return placed;

        const bool was_showing = remove_outline();
        // Switching windows drops the drag under way: its place is not applied.
        if (code == key::switch_window) return placed;
        // The outline went away during the input, so there is no place to apply.
        if (!was_showing) {
            session.current_item = item::move_abandoned;
            return placed;
        }
        apply();
        // A key for another edge is still waiting: it starts the next drag.
        if (result == Nudge::finished || session.current_item == item::panel) return true;
    }
}

} // namespace wyn::editor
