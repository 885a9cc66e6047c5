// The control of the current list field. Its value names a generated list, or holds the items in pieces
// of ITEM-LEN bytes.
#pragma once

#include "fields/records/field_kinds.h"

namespace wyn {

// Whether two blanks of an item stand for a tab.
bool has_tab_columns();
// An item as the control holds it.
std::string list_item_text(std::string_view item);

void create_list_box(std::string_view value);
void add_list_item(std::string_view item);
// Refills the list with the files of a path, or for a directory list with its directories and the drives.
void fill_file_list(std::string_view path, ListKind kind);
// Refills the list from any value: the font families for "FONTLIST", else its items.
void fill_font_list(std::string_view value);

} // namespace wyn
