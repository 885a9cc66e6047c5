// The current field's entries in its panel's item store. They never move, and adding one moves nothing.
#pragma once

#include "core/panels/item_store.h"

#include <string_view>

namespace wyn {

enum class ItemKind {
    value = 2,     // an item that holds a value of at least field_item_size() bytes
    attribute = 4, // any item: selection, colour
};

// For a list box: its one item, whichever entry that is about.
inline constexpr int any_list_entry = -1;

// The occurrence is the visible one (OCCURRENCE; 0 counts as 1): the group's displacement is added here.
// For a list box it is a list entry, and even a find makes the box's one item stand for that entry.
FieldItem* find_field_item(ItemKind kind, int occurrence);
// Finds the item or makes it. A new value is all binary zeros.
FieldItem& add_field_item(ItemKind kind, int occurrence);

int field_item_size();
int field_item_key();

// Keeps the text, blank padded, as the value of the current occurrence. True when that is news to the screen.
bool store_item_value(std::string_view text);

// The position, 0 to 100, that the current scroll-bar field keeps as its value item.
int scroll_bar_item_position();
void set_scroll_bar_item_position(int position);

} // namespace wyn
