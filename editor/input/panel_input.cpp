/*
 * Runs the conversation with the user in the edit window. Each round makes the item under the
 * cursor current, takes one input, acts on it in the panel and then looks whether the key leads to
 * a menu command or another window. The cursor passes between the converse record and the edit
 * cursor at the start of each round, and `pending_selection` can override what lies under it.
 * Commands from shortcuts are only queued, and the loop is left so that they can be carried out
 * elsewhere.
 */
#include "editor/input/panel_input.h"

#include "editor/edited_panel/design_settings.h"
#include "editor/edited_panel/edit_target.h"
#include "editor/edited_panel/undo.h"
#include "editor/files/saving.h"
#include "editor/help/context_help.h"
#include "editor/input/moving.h"
#include "editor/input/pending_selection.h"
#include "editor/items/edit_cursor.h"
#include "editor/quick_edit/quick_edit.h"
#include "editor/session/call_block.h"
#include "editor/tree/tree_input.h"
#include "editor/windows/editor_windows.h"
#include "windows/mouse/item_outline.h"

#include <utility>

namespace wyn::editor {
namespace {

struct Shortcut {
    KeyCode code;
    int command;
};
constexpr Shortcut shortcuts[] = {
    {key::ctrl_a, menu_id::select_all}, {key::ctrl_c, menu_id::copy},       {key::ctrl_g, menu_id::generate},
    {key::ctrl_n, menu_id::new_panel},  {key::ctrl_o, menu_id::open_panel}, {key::ctrl_s, menu_id::save},
    {key::ctrl_t, menu_id::test},       {key::ctrl_v, menu_id::paste},      {key::ctrl_x, menu_id::cut},
    {key::ctrl_z, menu_id::undo},       {key::del, menu_id::clear},
};

// Rows and columns are judged separately, and one outside goes to the first visible one, not the
// nearest: with 10 as the first and 20 visible, 10 to 29 stay, while 5 and 30 both become 10.
PanelCell in_visible_part(PanelCell cell) {
    const RecordBuffer window = read_window_def(session.edit_window_name);
    const auto visible = [](int at, int first, int count) { return at < first || at >= first + count ? first : at; };
    return {visible(cell.row, window[window_def::vert_disp], window[window_def::height]),
            visible(cell.col, window[window_def::hor_disp], window[window_def::width])};
}

void complete_tree_drop() {
    const TreeDrop drop = take_tree_drop(session.edit_cursor_row, session.edit_cursor_col);
    // The question must come before the edit target is changed, because saving works on the panel
    // still being edited.
    if (drop.kind != TreeDrop::Kind::panel || !ask_save_work()) return;
    switch_edit_target(EditTarget::panel, true);
    session.edit_target_name = drop.panel;
    open_panel_for_edit(OpenKind::named);
}

void select_item_at_cursor(bool after_click) {
    // Taken and cleared at once, so a pending selection counts for one round only.
    const std::optional<ItemRef> pending = std::exchange(pending_selection, std::nullopt);
    const PanelCell cursor = converse_cursor();
    const ItemRef wanted = pending ? *pending : find_item_at(cursor.row, cursor.col);
    // The panel is made the current item without being listed when a move is refused, and by the tree.
    if (wanted == current_item_ref() && !(pending && wanted.kind == item::panel)) return;
    clear_quick_edit_boxes();
    make_item_current(wanted);
    refresh_property_list();
    // A click can leave the cursor in a cell that is scrolled out of sight.
    if (after_click) set_converse_cursor(in_visible_part(converse_cursor()));
}

void move_current_item() {
    // The snapshot must precede the move. With the panel itself current there is nothing to move,
    // so none is taken.
    if (session.current_item != item::panel) take_undo_snapshot();
    place_item_interactively(session.edit_cursor_row, session.edit_cursor_col);
    clamp_cursor_to_item();
}

// What these start may take further input, so KEY may be another afterwards.
void act_in_panel(KeyCode code) {
    const PanelCell cursor = converse_cursor();
    switch (code) {
    case key::editor_item_changed:
        // Keeps the present item selected in the next round, whatever lies under the cursor.
        if (session.current_item != item::panel) pending_selection = current_item_ref();
        break;
    case key::mouse:
    case key::ctrl_right:
    case key::ctrl_down: move_items_loop(); break;
    case key::enter: move_current_item(); break;
    // No item lies beyond the edge, so this is the way to the panel itself when items fill it.
    case key::ctrl_up: set_converse_cursor({cursor.row == 0 ? -1 : cursor.row, cursor.col}); break;
    case key::ctrl_left: set_converse_cursor({cursor.row, cursor.col == 0 ? -1 : cursor.col}); break;
    default: break;
    }
}

bool queue_shortcut(KeyCode code) {
    const auto* const shortcut = std::ranges::find(shortcuts, code, &Shortcut::code);
    if (shortcut == std::end(shortcuts)) return false;
    session.queued_menu_id = shortcut->command;
    activate_main_window();
    return true;
}

// True when the key has taken the user to another window.
bool follow_window_key(KeyCode code) {
    switch (code) {
    case key::escape:
        // When this answers true, the user stays in the edit window.
        if (notify_item_change()) return false;
        activate_property_window();
        return true;
    case key::f1: show_context_help(menu_id::introduction, session.current_item); return false;
    case key::f2: activate_tree_window(); return true;
    case key::f3: return toggle_toolbar_target(true);
    default: return false;
    }
}

// A grid places its items itself, whenever the panel is set.
void lay_out_changed_grid() {
    // The flag is cleared as it is read, so one change lays out the grid once. Setting the
    // definition just read is enough to have the items placed.
    if (!std::exchange(session.item_changed, false)) return;
    read_edit_panel_def();
    if (session.panel[panel_def::grid]) set_edit_panel_def();
}

} // namespace

// True when something else takes over the input, false when the user has gone to another window or
// has chosen a command.
bool handle_edit_panel_input() {
    // No outline shows a block any more, so Delete must not find one.
    remove_outline();
    session.block_selection = {};
    if (session.converse[converse_data::key] == key::switch_window) set_edit_cursor(in_visible_part(edit_cursor()));
    set_converse_cursor(edit_cursor());

    for (;;) {
        set_edit_cursor(converse_cursor());
        // Still the key of the input before: this round's input is taken further down.
        const bool after_click = session.converse[converse_data::key] == key::mouse;
        if (after_click) complete_tree_drop();
        select_item_at_cursor(after_click);

        act_in_panel(
            take_panel_input({.size_sw = YesNo::no, .mouse = call_block.edit_mouse, .cursor = CursorShow::underline}));
        // Read again from the record, since act_in_panel may have taken more input.
        const KeyCode code = session.converse[converse_data::key];
        if (code == key::switch_window || queue_shortcut(code)) break;
        // Comes after the shortcuts, so that Cut, Copy and Clear still find the block that was
        // selected.
        session.block_selection = {};
        if (follow_window_key(code)) break;
        if (check_takeover() != Takeover::none) {
            set_edit_cursor(converse_cursor());
            return true;
        }
        lay_out_changed_grid();
    }
    session.item_changed = false;
    return false;
}

void wait_in_screen_window() {
    // A reference, so the settings below go into the session's own record.
    const RecordBuffer& record = session.converse;
    const RecordBuffer window = read_window_def(window_name::screen);
    set_converse_cursor({window[window_def::vert_disp], window[window_def::hor_disp]});
    clear_converse_switches();
    record.set(converse_data::next_fld_id, 0);
    record.set(converse_data::row_col_sw, row_col::start_at_cursor);
    record.set(converse_data::switch_sw, SwitchMode::report);
    record.set(converse_data::size_sw, YesNo::yes);
    record.set(converse_data::wait_sw, WaitMode::every_key);
    record.set(converse_data::curs_sw, CursorShow::none);
    // Whatever else the user presses is ignored until the window is switched.
    while (get_editor_input() != key::switch_window) {
    }
}

// Drops what an earlier conversation may have left: the selection still pending, the numeric
// display buffer and the outline.
void reset_panel_input() {
    pending_selection.reset();
    numeric_display_buffer.clear();
    remove_outline();
}

} // namespace wyn::editor
