/*
 * Fills the tree of the user's panels and keeps it in step with editing. Panels stand at the top
 * level, a description and the item categories below them, and the items below those. Work on the
 * tree goes by a current level and node, so a function sets the level before it moves or inserts.
 * file_tree remembers the edited panel's node and window, which update_panel_list_entry renews and
 * the notify functions rely on to place a single item without refilling.
 */
#include "editor/tree/file_tree.h"

#include "core/panels/current.h"
#include "core/panels/editor_hooks.h"
#include "core/text/text.h"
#include "editor/session/call_block.h"
#include "editor/tree/container_search.h"
#include "editor/tree/file_contents.h"
#include "editor/tree/tree_control.h"
#include "editor/tree/tree_entries.h"

namespace wyn::editor {
namespace {

struct FileTree {
    int edited_panel_node_position = 0; // 0: it has no node
    int edit_window_id = 0;             // 0: the editor's windows are not open
};

FileTree file_tree;

std::string panel_node_text(const RecordSummary& panel) {
    std::string text{panel.name.text()};
    // text holds just the name at this point, so a description that merely repeats the name is
    // left out. A panel "orders" described as "Order entry" becomes "orders - Order entry".
    if (!panel.description.empty() && panel.description != trimmed(text)) text += " - " + panel.description;
    return text;
}

// Under the current panel node.
void add_description_node(std::string_view description, tree::Place place = tree::Place::first) {
    // The level stays at categories afterwards, so a caller that goes on with panels has to set it
    // again, as add_nodes_of_file does in each round.
    tree::set_level(tree::Level::categories);
    tree::insert(trimmed(description).empty() ? "No description" : description, place);
}

void add_nodes_of_file() {
    container_panels_present = false;
    for (const RecordSummary& panel : user_file_records(RecordKind::panel)) {
        if (panel.is_container) container_panels_present = true;
        tree::set_level(tree::Level::panels);
        tree::insert(panel_node_text(panel));
        add_description_node(panel.description);
    }
}

std::optional<tree::Node> go_to_panel_node(Name panel) {
    tree::set_level(tree::Level::panels);
    // Nodes are numbered from 1, and the search ends at the first number that has no node. Labels
    // are compared as names, since they may carry a description.
    for (int number = 1; std::optional<tree::Node> node = tree::go_to(number); ++number)
        if (panel_of_node(node->text) == panel) return node;
    return std::nullopt;
}

// Answers the node's position.
int add_panel_node(std::string_view text) {
    tree::insert(text, tree::Place::sorted);
    // A sorted insert leaves the place to the tree, so the position is asked for afterwards.
    const int position = tree::current_at(tree::Level::panels).value_or(tree::Node{}).number;
    // A new panel gets its node while the buffer still holds the panel before it.
    const bool is_in_buffer = session.panel[panel_def::name] == panel_of_node(text);
    add_description_node(is_in_buffer ? session.panel[panel_def::description] : "");
    return position;
}

// Answers the node's position; 0 when the panel has none afterwards.
int change_panel_node(Name panel, PanelEntry change) {
    const std::optional<tree::Node> node = go_to_panel_node(panel);
    // Opening a panel keeps the node it has. Any other change takes the node out, and puts it back
    // with its old label only if the panel was not deleted and can still be read.
    if (change == PanelEntry::opened) return node ? node->number : add_panel_node(panel.text());
    if (!node) return 0;
    tree::remove_current();
    if (change == PanelEntry::deleted || !InspectedPanel{panel}.panel()) return 0;
    return add_panel_node(node->text);
}

// False for the categories of items while the panel's node has not been expanded.
bool go_to_category_of_edited_panel(Category category) {
    tree::set_level(tree::Level::panels);
    if (!tree::go_to(file_tree.edited_panel_node_position)) return false;
    tree::set_level(tree::Level::categories);
    // The category's value doubles as the number of its node below the panel.
    return tree::go_to(static_cast<int>(category)).has_value();
}

template <class Item>
void update_item_node(TreeChange change, Category category, const Item& changed) {
    if (file_tree.edit_window_id == 0 || change == TreeChange::changed) return;
    // Items also change in other windows, and those must not touch the edited panel's node.
    if (current.window[window_def::window_id] != file_tree.edit_window_id) return;
    const std::optional<TreeEntry> entry = tree_entry(changed);
    if (!entry || !go_to_category_of_edited_panel(category)) return;

    const std::vector<TreeEntry> entries = tree_entries(current.panel, category);
    const auto place = std::ranges::find(entries, entry->item, &TreeEntry::item);
    // The item's index in the list equals the number of nodes before it. At index 2, an added item
    // goes after node 2, while a deleted one is node 3 and is removed. At index 0 there is no node
    // to go after, so the new one comes first. Deletion depends on the item still being in the
    // list.
    const auto nodes_before = static_cast<int>(place - entries.begin());
    tree::set_level(tree::Level::items);
    if (change == TreeChange::added)
        tree::insert(entry->label, tree::go_to(nodes_before) ? tree::Place::after_current : tree::Place::first);
    else if (tree::go_to(nodes_before + 1)) tree::remove_current();
}

} // namespace

Name panel_of_node(std::string_view text) { return Name{text}; }

void fill_file_tree() {
    const CurrentWindowScope in_tree{window_name::tree};
    // Kept aside and put back at the end, so that filling the tree does not change it for the
    // caller.
    const Name next_panel = session.converse[converse_data::next_panel];
    tree::clear();
    if ((call_block_option() & editor_call::tree_stays_empty) == 0) {
        add_nodes_of_file();
        display_editor_window();
    }
    // Runs for a tree that stays empty too, so the edited panel has a node in either case, even if
    // the file does not hold it yet.
    update_panel_list_entry(session.edited_panel_name, PanelEntry::opened);
    session.converse.set(converse_data::next_panel, next_panel);
}

void update_panel_list_entry(Name panel, PanelEntry change) {
    // The id is read afresh because update_item_node compares it with the window that an item
    // changed in.
    file_tree.edit_window_id = read_window_def(panel_edit_window)[window_def::window_id];
    file_tree.edited_panel_node_position = change_panel_node(panel, change);
    focus_edit_window();
}

void update_description_node(std::string_view description) {
    if (session.editing_toolbar() || !go_to_category_of_edited_panel(Category::description)) return;
    // The new one comes first, since a node that loses its only child closes.
    add_description_node(description, tree::Place::after_current);
    // The old node still has the description's number, as the new one was inserted behind it;
    // removing it moves the new one up.
    if (tree::go_to(static_cast<int>(Category::description))) tree::remove_current();
}

void expand_panel_node() {
    const std::optional<tree::Node> node = tree::go_to_selection();
    if (!node || tree::level() != tree::Level::panels) return;
    // Each removal moves the next node up to the same number, so asking for that number again
    // clears all categories from there on. The description before them stays, and expanding twice
    // does not double the rest.
    tree::set_level(tree::Level::categories);
    while (tree::go_to(static_cast<int>(Category::statics))) tree::remove_current();

    // Kept for the whole loop, so the panel is read once for all categories.
    const InspectedPanel inspected{panel_of_node(node->text)};
    for (const CategoryTitle& title : item_categories) {
        tree::set_level(tree::Level::categories);
        tree::insert(title.text);
        tree::set_level(tree::Level::items);
        for (const TreeEntry& entry : tree_entries(inspected.panel(), title.category)) tree::insert(entry.label);
    }
}

void reset_file_tree() {
    // With the window id at 0, item changes are ignored until update_panel_list_entry sets it
    // again.
    file_tree = {};
    container_panels_present = false;
}

} // namespace wyn::editor

namespace wyn {

// The item is taken from current, so the caller must have the changed one there when it notifies.
void notify_tree_static(TreeChange change) {
    editor::update_item_node(change, editor::Category::statics, current.static_item);
}
void notify_tree_field(TreeChange change) { editor::update_item_node(change, editor::Category::fields, current.field); }
void notify_tree_group(TreeChange change) { editor::update_item_node(change, editor::Category::groups, current.group); }
void notify_tree_repeat(TreeChange change) {
    editor::update_item_node(change, editor::Category::repeats, current.repeat);
}

} // namespace wyn
