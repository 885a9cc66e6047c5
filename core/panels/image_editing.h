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

// Whether the area could grow by that much.
bool has_room(const Panel& panel, Area area, size_t count);

// A zeroed entry with its length word and part lengths, in front of what stands at the place.
bool insert_entry(const EntryPlace& place, PartSizes sizes);
// Lengthens the parts that are shorter than wanted, at their ends. Parts never shrink.
bool grow_entry(const EntryPlace& entry, PartSizes wanted);
void remove_entry(const EntryPlace& entry);
// Moves the entry in front of the one at `target` (or to the area's end) and answers where it is then.
EntryPlace move_entry(const EntryPlace& entry, size_t target);

} // namespace wyn
