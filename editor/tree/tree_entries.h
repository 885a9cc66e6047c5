// The items of a panel as the tree lists them.
#pragma once

#include "core/panels/panel.h"
#include "editor/items/current_item.h"

namespace wyn::editor {

// The children of a panel's node, by their number.
enum class Category { description = 1, statics, fields, groups, repeats };

struct CategoryTitle {
    Category category;
    std::string_view text;
};
inline constexpr CategoryTitle item_categories[]{{Category::statics, "Static text"},
                                                 {Category::fields, "Fields"},
                                                 {Category::groups, "Groups"},
                                                 {Category::repeats, "Repeat groups"}};

struct TreeEntry {
    ItemRef item;
    int row = 0;
    int col = 0;
    std::string label;
};

// Lines and the occurrences of a repeat group have no entry.
std::optional<TreeEntry> tree_entry(const Static& text);
std::optional<TreeEntry> tree_entry(const Field& field);
std::optional<TreeEntry> tree_entry(const Group& group);
std::optional<TreeEntry> tree_entry(const Repeat& repeat);

// In the order of their nodes.
std::vector<TreeEntry> tree_entries(const Panel& panel, Category category);

} // namespace wyn::editor
