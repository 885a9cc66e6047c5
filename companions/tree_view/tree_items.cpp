/*
 * Carries out the editor's requests on a tree, keeping its own nodes and the items of the control
 * in step. A cursor holds the current node of each level, and level_ says which level the requests
 * act on. The parent for an insertion or a move is the current node one level up, so a caller
 * works from the top down. Each control item carries a pointer to its node, by which the user's
 * selection is turned back into a cursor.
 */
#include "companions/tree_view/tree_items.h"

namespace wyn::tree_view {

using tree_protocol::Place;
using tree_protocol::Property;

// Counts from 1 among the parent's children. The node must still be in that list, so removal asks
// for the number before it erases.
int TreeItems::Node::number() const {
    const auto place = std::ranges::find(parent->children, this, &std::unique_ptr<Node>::get);
    return static_cast<int>(place - parent->children.begin()) + 1;
}

bool TreeItems::set(RecordView request) {
    const int index = request[vbx_parm::index];
    switch (Property{request[vbx_parm::prop]}) {
    case Property::insert: return insert(static_cast<Place>(index), request[vbx_parm::value]);
    case Property::set_level: return set_level(index);
    case Property::go_to: return go_to(index);
    case Property::remove: return index == tree_protocol::all_items ? remove_all() : remove_current();
    default: return false;
    }
}

bool TreeItems::get(RecordView request) {
    switch (Property{request[vbx_parm::prop]}) {
    case Property::selection: return go_to_selection() && report_current(request);
    case Property::item: return report_current(request);
    case Property::level: request.set(vbx_parm::index, level_); return true;
    default: return false;
    }
}

// Null when nothing is current one level up; insert and go_to then fail.
TreeItems::Node* TreeItems::parent_of_level() { return level_ == 0 ? &root_ : current_[level_ - 1]; }

// The deeper levels are cleared as well, because their nodes belong under the one that was current
// until now.
void TreeItems::make_current(Node* node) {
    std::fill(current_.begin() + level_, current_.end(), nullptr);
    current_[level_] = node;
}

size_t TreeItems::index_for(const Node& parent, Place place, const std::string& text) const {
    switch (place) {
    case Place::first: return 0;
    case Place::sorted: {
        // In the order of unsigned bytes, like the index of a panel file.
        const auto next = std::ranges::find_if(parent.children, [&](const auto& child) { return child->text > text; });
        return static_cast<size_t>(next - parent.children.begin());
    }
    case Place::after_current:
        // The number counts from 1, so it is already the index of the next place: after the second
        // child comes index 2.
        if (current_[level_] != nullptr) return as_size(current_[level_]->number());
        [[fallthrough]];
    default: return parent.children.size();
    }
}

bool TreeItems::insert(Place place, std::string_view value) {
    Node* const parent = parent_of_level();
    if (parent == nullptr) return false;
    auto node = std::make_unique<Node>();
    node->parent = parent;
    node->text = value;
    node->text.resize(tree_protocol::text_length, ' ');
    const size_t index = index_for(*parent, place, node->text);

    // The control shows a tidied copy, while the node keeps the padded text for the editor. For a
    // text of blanks alone the search gives npos, which wraps to 0 when 1 is added, and the label
    // becomes empty.
    std::string label = node->text;
    std::ranges::replace_if(
        label, [](unsigned char letter) { return letter < ' '; }, ' ');
    label.erase(label.find_last_not_of(' ') + 1);
    TVINSERTSTRUCTA insertion{};
    insertion.hParent = parent->handle;
    insertion.hInsertAfter = index == 0 ? TVI_FIRST : parent->children[index - 1]->handle;
    insertion.item.mask = TVIF_TEXT | TVIF_PARAM;
    insertion.item.pszText = label.data();
    insertion.item.lParam = reinterpret_cast<LPARAM>(node.get());
    node->handle = TreeView_InsertItem(view_, &insertion);
    // The list and the cursor are still unchanged here, so a refusal by the control leaves both
    // sides as they were.
    if (node->handle == nullptr) return false;

    make_current(node.get());
    parent->children.insert(parent->children.begin() + static_cast<ptrdiff_t>(index), std::move(node));
    return true;
}

bool TreeItems::set_level(int level) {
    if (level < 0 || level >= tree_protocol::level_count) return false;
    level_ = level;
    return true;
}

bool TreeItems::go_to(int number) {
    const Node* const parent = parent_of_level();
    const bool exists = parent != nullptr && number >= 1 && number <= std::ssize(parent->children);
    // A number that does not exist clears the cursor from this level down, besides being reported
    // as false.
    make_current(exists ? parent->children[as_size(number - 1)].get() : nullptr);
    return exists;
}

bool TreeItems::go_to_selection() {
    TVITEMA selected{};
    selected.mask = TVIF_PARAM;
    selected.hItem = TreeView_GetSelection(view_);
    if (selected.hItem == nullptr || !TreeView_GetItem(view_, &selected)) return false;

    std::vector<Node*> ancestry;
    // Runs from the selected item up to the root, which itself is left out. For an item on level 2
    // the list holds three nodes, and reversed they fill current_[0] to current_[2].
    for (auto* node = reinterpret_cast<Node*>(selected.lParam); node != &root_; node = node->parent)
        ancestry.push_back(node);
    current_ = {};
    std::ranges::reverse_copy(ancestry, current_.begin());
    level_ = static_cast<int>(ancestry.size()) - 1;
    return true;
}

bool TreeItems::remove_current() {
    const Node* const node = current_[level_];
    if (node == nullptr) return false;
    // The cursor lets go of the node before it is freed. The node itself lives until the erase
    // below, which frees everything under it too, just as the control drops the item's children.
    make_current(nullptr);
    SendMessageA(view_, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(node->handle));
    auto& siblings = node->parent->children;
    siblings.erase(siblings.begin() + node->number() - 1);
    return true;
}

bool TreeItems::remove_all() {
    SendMessageA(view_, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
    root_.children.clear();
    current_ = {};
    level_ = 0;
    return true;
}

bool TreeItems::report_current(RecordView request) const {
    const Node* const node = current_[level_];
    if (node == nullptr) return false;
    request.set(vbx_parm::index, node->number());
    request.set(vbx_parm::value, node->text);
    return true;
}

} // namespace wyn::tree_view
