// Selecting items of the current list field's control, and reading them back.
#pragma once

#include "controls/field_controls/list_control.h"
#include "controls/field_controls/list_items.h"
#include "wyn/bytes.h"

#include <optional>
#include <string>

namespace wyn {

// Item n of the value, from 1; -1 is the first too, and 0 clears the selection.
void select_list_item(std::string_view value, int n);
// By its place in the control, from 0.
void select_list_index(int index);
// The first item that begins with the text.
void select_list_string(std::string_view text);
// For a list with multiple selection.
void select_list_items(std::string_view value);

// At most ITEM-LEN bytes. Entries of directory and drive lists come without their brackets: "..", "temp", "c:".
ListItem read_list_item(int index, ListKind kind);
ListItem read_list_selection(ListKind kind);
ListItem read_list_item_at_cursor(ListKind kind);
// The selected items from the `first` on (counted from 1), each padded to ITEM-LEN, as many as fit.
std::string read_list_multi_selection(size_t capacity, ListKind kind, int first);
int last_list_item_index();

// Every item of the current list or combo box, laid out as in its value. Answers the bytes filled; nothing for a
// field of another kind, which leaves the destination alone.
std::optional<size_t> read_list_items(Bytes destination);

} // namespace wyn
