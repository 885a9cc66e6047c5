// Making and closing room in a loaded panel. Every length that covers the place follows: the part's, the entry's,
// the area's, the image's and the block's, and so does the field directory. A change that would not fit one of
// these lengths is refused: the answer is false and nothing has changed.
#pragma once

#include "core/panels/panel.h"
#include "core/panels/record_parts.h"

namespace wyn {

// These open `change` zero bytes at the position or, when it is negative, remove the bytes from the position on.
bool resize_area(const Panel& panel, Area area, size_t position, ptrdiff_t change);
bool resize_part(const EntryPlace& entry, Part part, size_t position, ptrdiff_t change);

// Of the field order list or the tab order, by 1-based position. A list that ends before it is filled up with zeros.
bool insert_in_list(const Panel& panel, Area list, int position, int id);
void remove_from_list(const Panel& panel, Area list, int position);

// Whether the area could grow by that much.
bool has_room(const Panel& panel, Area area, size_t count);

// Statics, fields and groups are kept by row, then column; an entry goes behind those on the same cell.
struct SortedPlace {
    EntryPlace place;
    int previous_id = 0; // of the entry in front of the place
};
// `row` and `col` are the items of the area's kind of record, here read from `record`.
SortedPlace sorted_place(const Panel& panel, Area area, RecordView record, Word row, Word col);

// A zeroed entry with its length word and part lengths, in front of what stands at the place.
bool insert_entry(const EntryPlace& place, PartSizes sizes);
// Lengthens the parts that are shorter than wanted, at their ends. Parts never shrink.
bool grow_entry(const EntryPlace& entry, PartSizes wanted);
// Lengthens a panel's or field's entry, when it is of an older layout, so that it holds the 32-bit item.
bool widen_to_long_form(const EntryPlace& entry, Long item, int first_long_item);
void remove_entry(const EntryPlace& entry);
// Moves the entry in front of the one at `target` (or to the area's end) and answers where it is then.
EntryPlace move_entry(const EntryPlace& entry, size_t target);

} // namespace wyn
