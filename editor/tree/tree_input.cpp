/*
 * Runs the input loop of the tree window and carries out what the user does there: choosing,
 * expanding or dragging a node. `handle_tree_events` hands each key to `act_on_tree_key`, which
 * passes the control's own events on to `act_on_tree_event`, until one of them answers true.
 * `selected_node` turns the library's selection into a `NodePath` for the actions. Two results
 * outlive the loop in `tree_input`, a drop and a pending Enter, and the edit window's side fetches
 * them through functions that clear them as they answer.
 */
#include "editor/tree/tree_input.h"

#include "core/panels/current.h"
#include "editor/blocks/block_commands.h"
#include "editor/edited_panel/design_settings.h"
#include "editor/edited_panel/edit_target.h"
#include "editor/edited_panel/undo.h"
#include "editor/help/context_help.h"
#include "editor/input/key_queue.h"
#include "editor/input/moving.h"
#include "editor/session/call_block.h"
#include "editor/tree/file_contents.h"
#include "editor/tree/file_tree.h"
#include "editor/tree/tree_control.h"
#include "editor/tree/tree_entries.h"

#include <utility>

namespace wyn::editor {
namespace {

struct TreeInput {
    TreeDrop drop; // a dragged item waits in the scratch file
    bool tree_enter_pending = false;
};

TreeInput tree_input;

// Where a node stands in the tree.
struct NodePath {
    tree::Level level;
    Name panel;
    // Keeps this default when the tree reports no current category node; `item_number` likewise
    // stays 0 unless the level is that of items.
    Category category = Category::description;
    int item_number = 0;
};

std::optional<NodePath> selected_node() {
    const std::optional<tree::Node> node = tree::go_to_selection();
    if (!node) return std::nullopt;
    // The level has to be read before the calls of `current_at` below, which change it. For the
    // third item under a panel's second node the path becomes level items, category statics, item
    // number 3.
    NodePath path{tree::level(), {}};
    if (path.level == tree::Level::items) path.item_number = node->number;
    if (const auto category = tree::current_at(tree::Level::categories)) path.category = Category{category->number};
    if (const auto panel = tree::current_at(tree::Level::panels)) path.panel = panel_of_node(panel->text);
    return path;
}

std::optional<TreeEntry> entry_at(const NodePath& path, const Panel& panel) {
    const std::vector<TreeEntry> entries = tree_entries(panel, path.category);
    // Node numbers start at 1 and the panel may have changed since its node was filled, so a
    // number without an entry answers nothing.
    if (path.item_number < 1 || path.item_number > std::ssize(entries)) return std::nullopt;
    return entries[as_size(path.item_number - 1)];
}

void activate_edited_panel() {
    // With any answer but `switched` the edit window still has to be activated here.
    if (switch_edit_target(EditTarget::panel, true) != TargetSwitch::switched) activate_edit_window();
}

void select_panel_itself() {
    activate_edited_panel();
    session.current_item = item::panel;
    place_item_interactively(0, 0);
}

// As if the user had pressed Enter on the item and dropped it where it was.
void select_entry(const NodePath& path) {
    activate_edited_panel();
    // Looked up after the activation, because the entry must come from the edited panel and not
    // from whichever was current before.
    const std::optional<TreeEntry> entry = entry_at(path, current.panel);
    if (!entry) return;
    make_item_current(entry->item);
    // Queued ahead of the call that reads it, so the placing ends at once and the item does not
    // move.
    queue_keys({key::enter});
    place_item_interactively(entry->row, entry->col);
    session.current_item = item::panel;
    // This second Enter stays in the queue for a later input, and the flag tells that input's
    // reader what it is for.
    queue_keys({key::enter});
    tree_input.tree_enter_pending = true;
}

void choose_selected_node() {
    const std::optional<NodePath> path = selected_node();
    // Nodes of other panels can be expanded and dragged, but choosing one does nothing.
    if (!path || path->panel != session.edited_panel_name) return;
    if (path->level == tree::Level::items) select_entry(*path);
    else if (path->level == tree::Level::categories && path->category == Category::description) select_panel_itself();
}

// The property window goes on working on the buffers, so they must not keep an item of another panel.
struct CurrentItemScope {
    Restore<int> kind{session.current_item};
    Restore<int> static_row{session.selected_static_row};
    Restore<int> static_col{session.selected_static_col};
    Restore<BlockSelection> block{session.block_selection};
    Restore<RecordBuffer> panel{session.panel};
    Restore<RecordBuffer> field{session.field};
    Restore<RecordBuffer> static_text{session.static_text};
    Restore<RecordBuffer> group{session.group};
    Restore<RecordBuffer> repeat{session.repeat};
};

bool copy_entry_to_scratch(const NodePath& path) {
    const InspectedPanel inspected{path.panel};
    const std::optional<TreeEntry> entry = entry_at(path, inspected.panel());
    if (!entry) return false;
    // Has to stand before the first write to the session below. The scratch file is written while
    // the dragged item is current, and the edited item comes back when the function returns.
    const CurrentItemScope edited_item;
    session.panel.set(panel_def::name, path.panel);
    read_edit_panel_def();
    make_item_current(entry->item);
    // The column comes before the row here.
    session.block_selection = {entry->col, entry->row, BlockSelection::current_item_alone, 0};
    return write_selection_to_scratch();
}

TreeDrop drag_selected_node() {
    const std::optional<NodePath> path = selected_node();
    if (!path) return {};
    // The caller of the editor can forbid dragging panels. Items can be dragged all the same, from
    // other panels too, and a category node gives nothing.
    if (path->level == tree::Level::panels && (call_block_option() & editor_call::no_panel_drag) == 0)
        return {TreeDrop::Kind::panel, path->panel};
    // If the scratch file could not be written there is no drop, so nothing older is pasted in its
    // place.
    if (path->level == tree::Level::items && copy_entry_to_scratch(*path)) return {TreeDrop::Kind::item, {}};
    return {};
}

bool window_takes_drop(Name panel) {
    // A panel under design takes both kinds of drop, the toolbar takes items but no panels.
    const EditTarget target = edit_target_kind(panel);
    return target == EditTarget::panel ||
           (target == EditTarget::toolbar && tree_input.drop.kind == TreeDrop::Kind::item);
}

// These two answer whether the tree's input loop is over.
bool act_on_tree_event() {
    using tree_protocol::Event;
    const auto is = [](Event event) {
        // Compares the beginning alone, so whatever follows the event's name in the field does not
        // matter.
        return session.converse[converse_data::menu_option].starts_with(name_of(event));
    };
    if (is(Event::selection)) {
        choose_selected_node();
        // A selection ends the loop even if the chosen node led to no action.
        return true;
    }
    if (is(Event::expand)) expand_panel_node();
    else if (is(Event::drag_drop)) tree_input.drop = drag_selected_node();
    focus_tree_window();
    return false;
}

bool act_on_tree_key(KeyCode pressed) {
    // Must come before the switch below. A drag arrives as `key::ocx`: the old drop is cleared
    // here, then `act_on_tree_event` sets the new one. It survives the next key if that is a
    // switch to a window that takes it; any other key discards it.
    if (pressed != key::switch_window || !window_takes_drop(session.converse[converse_data::next_panel]))
        tree_input.drop = {};
    switch (pressed) {
    case key::switch_window: return true;
    case key::ocx: return act_on_tree_event();
    case key::enter: choose_selected_node(); return true;
    case key::escape: activate_property_window(); return true;
    case key::f1: show_context_help(menu_id::introduction, session.current_item); return false;
    case key::f2: activate_edit_window(); return true;
    // The toggle's answer decides whether the loop ends.
    case key::f3: return toggle_toolbar_target(false);
    default: return false;
    }
}

} // namespace

void handle_tree_events() {
    tree_input.drop = {};
    clear_converse_switches();
    session.converse.set(converse_data::next_fld_id, 0);
    session.converse.set(converse_data::switch_sw, SwitchMode::report);
    session.converse.set(converse_data::size_sw, YesNo::yes);
    while (!act_on_tree_key(get_editor_input())) {
    }
}

TreeDrop take_tree_drop(int row, int col) {
    // Taken out before it is used, so a second click does not paste the item again.
    const TreeDrop drop = std::exchange(tree_input.drop, {});
    if (drop.kind == TreeDrop::Kind::item) {
        // The snapshot precedes the paste, so that undo returns to the panel without the item.
        take_undo_snapshot();
        read_selection_from_scratch(col, row);
        display_editor_window();
    }
    return drop;
}

bool take_tree_enter_pending() { return std::exchange(tree_input.tree_enter_pending, false); }

void reset_tree_input() { tree_input = {}; }

} // namespace wyn::editor
