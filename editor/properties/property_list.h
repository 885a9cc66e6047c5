// The rows that the property window shows for the current item, and the ways in which a row's editor reads the
// present value and leaves the new one. Rows count from 0.
#pragma once

#include "editor/properties/property_tables.h"
#include "wyn/record_buffer.h"

namespace wyn::editor {

// As an item kind: a block of several items is selected.
inline constexpr int several_items = -5;

// Lists the item of this kind (a value of `current_item`, or several_items) from its buffer in `session`.
// The property window must be current.
void build_property_list(int item_kind);
// Rebuilds and displays the list of the same item, and leaves the edit window current.
void refresh_property_rows();
// Forgets the list, when the editor is closed.
void free_property_grid();

// The definition that is listed: one of the buffers in `session`.
RecordBuffer& property_record();
const PropertyRow& property_row(int row);

// The row's cell in the grid, with its padding.
std::string_view property_value(int row);
void set_property_value(int row, std::string_view text);

// The text buffer carries the value of a free-text row, which may be longer than a cell, to the apply step.
inline constexpr size_t property_text_size = 11'000;
std::string_view property_text();
void set_property_text(std::string_view text);

// The variable item of a row, in property_record(). It lasts until the record is changed.
std::string_view locate_property_item(int row);
// Replaces it, cut to what the definition can hold, and shows it in the row's cell. For an editor that stores
// its value itself: the apply step then leaves the item as it is.
void store_property_item(int row, std::string_view bytes);

} // namespace wyn::editor
