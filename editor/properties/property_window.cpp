/*
 * Runs the property window until a key leads out of it. The item or block is listed afresh, then
 * each round lets the grid edit one row, applies the row if it was changed, and lets the last key
 * decide whether to go on. The steps communicate through `session.converse`: its switches are
 * reset before a row is edited, and its change switch and key are read afterwards. A block's
 * selection ends with the loop, and the current item is listed in its place.
 */
#include "editor/properties/property_window.h"

#include "core/files/environment.h"
#include "editor/blocks/block_commands.h"
#include "editor/edited_panel/design_settings.h"
#include "editor/edited_panel/edit_target.h"
#include "editor/help/context_help.h"
#include "editor/items/current_item.h"
#include "editor/properties/grid_state.h"
#include "editor/properties/property_apply.h"
#include "editor/properties/row_editing.h"
#include "editor/session/call_block.h"
#include "editor/windows/editor_windows.h"
#include "windows/mouse/item_outline.h"
#include "wyn/return_codes.h"

#include <utility>

namespace wyn::editor {
namespace {

// The width also has a value that means the current item alone, so a test for 0 would not be
// enough.
bool block_is_selected() {
    const int width = session.block_selection.width;
    return width != 0 && width != BlockSelection::current_item_alone;
}

// Commands use the session's buffers for their own ends, so the item is read again before any row is applied to it.
void list_afresh(bool several) {
    if (call_block.notify_item_changes) return;
    // Kept across the reading and put back at the end, because the row editing and act_on_key use
    // it to tell which window the input went to.
    const Name next_panel = session.converse[converse_data::next_panel];
    const CurrentWindowScope input_window{session.edit_window_name};
    read_edit_panel_def();
    if (several) {
        // Lists that depend on the kind of field follow the last one of the block.
        for_each_selected_item([](int) {});
        choose_property_table(several_items);
    } else {
        fetch_current_item();
        choose_property_table(session.current_item);
        // The table is chosen before this test, since property_record() depends on what is listed.
        // An item without properties, or one that could not be read, gives way to the panel.
        if (property_grid.table.empty() || property_record()[record_head::ret_code] != rc::ok)
            choose_property_table(item::panel);
    }
    refresh_property_rows();
    session.converse.set(converse_data::next_panel, next_panel);
}

void edit_one_row() {
    const RecordBuffer& converse = session.converse;
    clear_converse_switches();
    converse.set(converse_data::switch_sw, SwitchMode::report);
    converse.set(converse_data::size_sw, YesNo::yes);
    converse.set(converse_data::chg_sw, YesNo::unset);

    const RowOutcome outcome = handle_property_grid();
    // Noted before more input is taken, which may overwrite the switch; a change in either step
    // counts.
    bool changed = converse[converse_data::chg_sw] == YesNo::yes;
    if (outcome.needs_input) {
        get_editor_input();
        changed = changed || converse[converse_data::chg_sw] == YesNo::yes;
    }
    // The next round compares with this, so that a click after scrolling is not taken for a second
    // click on the same row.
    property_grid.last_scroll_row = property_grid.scroll_row;
    if (changed) apply_grid_change(outcome.row);
}

// Answers whether the input stays in the property window.
bool act_on_key(KeyCode pressed) {
    switch (pressed) {
    // The input stays only if the switch led back to the property window itself.
    case key::switch_window: return session.converse[converse_data::next_panel] == window_name::properties;
    case key::escape: activate_edit_window(); return false;
    case key::f1: show_context_help(menu_id::property_help, property_grid.item_kind); return true;
    case key::f2: activate_tree_window(); return false;
    case key::f3: return !toggle_toolbar_target(false);
    default: return true;
    }
}

void end_block_selection(Name window) {
    const CurrentWindowScope edit_window{window};
    remove_outline();
    session.block_selection.width = 0;
}

} // namespace

void handle_property_window_input() {
    const bool several = block_is_selected();
    const Name block_window = session.edit_window_name; // F3 leaves it for the toolbar's
    if (several) freeze_outline();
    list_afresh(several);
    do edit_one_row();
    while (act_on_key(session.converse[converse_data::key]));

    if (several) {
        end_block_selection(block_window);
        list_afresh(false);
    }
    // The exchange empties the saved name, so the directory is restored once and not again on a
    // later visit.
    if (const std::string directory = std::exchange(property_grid.saved_working_directory, {}); !directory.empty())
        change_directory(directory);
}

} // namespace wyn::editor
