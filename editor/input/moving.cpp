/*
 * Lets the user move and size a single item or a block of items by an outline, and applies the
 * result to the panel. A single item is tracked with a function that is called to apply the
 * outline; a block is followed drag by drag, first stretching the band and then moving what lies
 * inside. The key in `session.converse` tells how each loop ended, so it is cleared before the
 * next one begins. The selected rectangle stays in `session.block_selection` for the commands that
 * work on a block.
 */
#include "editor/input/moving.h"

#include "core/panels/current.h"
#include "editor/blocks/block_commands.h"
#include "editor/edited_panel/design_settings.h"
#include "editor/edited_panel/undo.h"
#include "editor/help/messages.h"
#include "editor/input/pending_selection.h"
#include "editor/items/edit_cursor.h"
#include "editor/items/group_commands.h"
#include "editor/items/group_membership.h"
#include "editor/items/outline_loop.h"
#include "editor/properties/property_list.h"
#include "editor/session/call_block.h"
#include "editor/toolbars/toolbar_editor.h"
#include "editor/windows/editor_windows.h"

namespace wyn::editor {
namespace {

KeyCode last_key() { return session.converse[converse_data::key]; }
void forget_last_key() { session.converse.set(converse_data::key, key::none); }

void show_cannot_move_message() {
    poll_input_release();
    show_editor_message("Cannot move items within a group", "Editor", MessageIcon::stop);
}

// A static text is identified by its row and column, so after a move it must be made current again
// under its new place.
void apply_static_outline() {
    const ItemPlace place = apply_drag_to_item();
    set_edit_cursor({place.row, place.col});
    make_item_current({.kind = item::static_text, .static_row = place.row, .static_col = place.col});
    refresh_property_list();
}

void apply_field_outline() {
    const Field field = current.panel.field(session.current_item);
    // Only moving is refused within a group; sizing goes on. The return comes before the drag is
    // applied, so the field stays where it was, and the panel becomes the current item.
    if (drag_moves_item() && current.panel.group(field[field_def::group_id])) {
        show_cannot_move_message();
        session.current_item = item::panel;
        return;
    }
    apply_drag_to_item();
    // The group and the repeat group that the field belongs to are rebuilt, as its place or size
    // has changed.
    rebuild_group_by_id(field[field_def::group_id]);
    rebuild_repeat_by_id(field[field_def::repeat_id]);
    fetch_current_item();
    set_edit_cursor({field[field_def::row], field[field_def::col]});
    refresh_property_list();
}

bool switched_to_properties() {
    return last_key() == key::switch_window && session.converse[converse_data::next_panel] == window_name::properties;
}

// The user's window stays current, and NEXT-PANEL as it is.
void list_properties_of(int kind) {
    const CurrentWindowScope properties{window_name::properties};
    build_property_list(kind);
    display_editor_window();
}

void begin_block_selection() {
    if (!call_block.notify_item_changes) list_properties_of(several_items);
}

// The property window and Align go on with the outline showing, and remove it themselves.
void end_block_selection() {
    create_scratch_file();
    if (switched_to_properties()) return;
    if (!switched_for_align()) remove_outline();
    {
        // This scope must end before list_properties_of, which makes the property window current
        // for itself.
        const CurrentWindowScope edit_window{session.edit_window_name};
        if (session.current_item == item::panel) read_edit_panel_def();
        fetch_current_item();
    }
    list_properties_of(session.current_item);
}

void select_band(const BlockDrag& band) { session.block_selection = {band.col, band.row, band.width, band.height}; }

// The outline is off while items move and comes back whether or not they did. The snapshot
// precedes the move, so that undo returns to the places before it.
bool move_block(const BlockDrag& distance) {
    take_outline_off();
    take_undo_snapshot();
    const bool moved = move_selection(distance.col, distance.row);
    if (moved) name_current_item({});
    put_outline_back();
    return moved;
}

// Follows one drag of the block's outline, and answers whether another may follow.
bool follow_block_drag() {
    const Nudge result = move_resize_loop();
    const BlockDrag dragged = drag_result_rectangle();
    // A reference, so after select_band it shows the new rectangle.
    const BlockSelection& block = session.block_selection;
    if (dragged.zone == DragZone::bottom_right) {
        select_band(dragged);
        if (last_key() != key::mouse && result != Nudge::wrong_zone) return false;
        // The cursor goes to the block's last cell: row 2 with height 3 and column 5 with width 10
        // give row 4, column 14.
        set_edit_cursor({block.row + block.height - 1, block.col + block.width - 1});
    } else {
        const bool dropped = last_key() == key::mouse || last_key() == key::enter;
        // A drop without any distance ends the selection, as does any key but the mouse and Enter.
        if (!dropped || (dragged.col == 0 && dragged.row == 0)) return false;
        if (!move_block(dragged)) return false;
    }
    forget_last_key();
    return true;
}

// The band starts as one cell and is stretched by the rest, so a panel of 20 rows and 60 columns
// takes a stretch of 19 and 59.
void outline_whole_panel() {
    remove_outline();
    nudge_by_arrow_key(key::ctrl_down, 1, 1, 0, 0);
    nudge_by_arrow_key(stretch_band_key, current.panel[panel_def::height] - 1, current.panel[panel_def::width] - 1, 0,
                       0);
}

// 0 stands for a key without a block command; select_all_items then queues nothing.
constexpr int block_command_of(KeyCode code) {
    switch (code) {
    case key::ctrl_c: return menu_id::copy;
    case key::ctrl_v: return menu_id::paste;
    case key::ctrl_x: return menu_id::cut;
    case key::del: return menu_id::clear;
    default: return 0;
    }
}

} // namespace

void place_item_interactively(int row, int col) {
    const auto is_known = [](int kind) { return kind != item::move_abandoned && kind != item::none; };
    const int kind = session.current_item;
    // The panel is an item too: choosing it from the tree puts the cursor in its corner.
    if (is_known(kind)) set_edit_cursor({row, col});
    if (kind == item::group) place_group_interactively();
    else if (kind == item::repeat) place_repeat_interactively();
    else if (kind == item::static_text) track_current_item(apply_static_outline);
    else if (kind > 0) track_current_item(apply_field_outline);

    // Asked again rather than taken from `kind`, because applying the outline may have changed the
    // current item, as a refused move does.
    pending_selection = is_known(session.current_item) ? std::optional{current_item_ref()} : std::nullopt;
}

void move_items_loop() {
    if (last_key() == key::mouse) {
        // A mouse action may have been a drag of the split line, which resizes the toolbar and
        // selects nothing. Keys skip this whole branch and start from the cursor.
        if (const std::optional<int> distance = end_split_line_drag()) {
            if (session.toolbar_window_id != 0) resize_toolbar_height(*distance);
            return;
        }
        const BlockDrag band = drag_result_rectangle();
        if (band.zone == DragZone::none) return;
        select_band(band);
        forget_last_key();
    }
    set_edit_cursor(converse_cursor());
    begin_block_selection();
    while (follow_block_drag()) {
    }
    end_block_selection();
}

void select_all_items() {
    session.block_selection = {0, 0, current.panel[panel_def::width], current.panel[panel_def::height]};
    begin_block_selection();
    outline_whole_panel();
    // A press in the wrong zone is ignored and the wait begins again; any other result ends it.
    do forget_last_key();
    while (move_resize_loop() == Nudge::wrong_zone);

    // Taken before end_block_selection, whose work on the windows must not decide which command is
    // queued.
    const int command = block_command_of(last_key());
    end_block_selection();
    if (command == 0) return;
    session.queued_menu_id = command;
    activate_main_window();
}

} // namespace wyn::editor
