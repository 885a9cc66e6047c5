/*
 * Lists a panel's items as labelled entries with their positions. `tree_entries` picks the items
 * of one category, and `entries_of` passes them through the matching `tree_entry`, dropping those
 * that answer nothing. Dropped items leave no gap, so the entry at index 2 belongs to node 3.
 */
#include "editor/tree/tree_entries.h"

#include "core/text/numbers.h"
#include "core/text/text.h"

namespace wyn::editor {
namespace {

std::string name_or_id(std::string_view name, std::string_view prefix, int id) {
    // An item without a name is labelled by its id, as "GROUP-ID-" followed by the number.
    return Name{name}.given() ? std::string{name} : std::string{prefix} + format_number(id);
}

template <class Item>
std::vector<TreeEntry> entries_of(const std::vector<Item>& items) {
    std::vector<TreeEntry> entries;
    for (const Item& each : items)
        if (std::optional<TreeEntry> entry = tree_entry(each)) entries.push_back(std::move(*entry));
    return entries;
}

} // namespace

std::optional<TreeEntry> tree_entry(const Static& text) {
    if (text[static_def::type] == StaticType::line) return std::nullopt;
    const int row = text[static_def::row];
    const int col = text[static_def::col];
    // A static text is told apart by its row and column, where groups and repeats carry an id.
    return TreeEntry{{item::static_text, row, col}, row, col, std::string{trimmed(text[static_def::text])}};
}

std::optional<TreeEntry> tree_entry(const Field& field) {
    if (field.is_occurrence()) return std::nullopt;
    const std::string label = name_or_id(field[field_def::name], "FIELD-ID-", field.id());
    // A field's id serves as the kind itself, so no separate id is set.
    return TreeEntry{{.kind = field.id()}, field[field_def::row], field[field_def::col], label};
}

std::optional<TreeEntry> tree_entry(const Group& group) {
    const int id = group[group_def::id];
    const std::string label = name_or_id(group[group_def::name], "GROUP-ID-", id);
    return TreeEntry{{.kind = item::group, .id = id}, group[group_def::row], group[group_def::col], label};
}

std::optional<TreeEntry> tree_entry(const Repeat& repeat) {
    const int id = repeat[repeat_def::id];
    const std::string label = "REPEAT-ID-" + format_number(id);
    return TreeEntry{{.kind = item::repeat, .id = id}, repeat[repeat_def::row], repeat[repeat_def::col], label};
}

std::vector<TreeEntry> tree_entries(const Panel& panel, Category category) {
    switch (category) {
    case Category::statics: return entries_of(panel.statics());
    case Category::fields: return entries_of(panel.fields());
    case Category::groups: return entries_of(panel.groups());
    case Category::repeats: return entries_of(panel.repeats());
    // The description node has no items. A number outside the enumeration, possible because
    // callers cast node numbers to `Category`, ends here too.
    default: return {};
    }
}

} // namespace wyn::editor
