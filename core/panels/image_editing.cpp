/*
 * Opens and closes gaps in a panel's image and corrects the lengths and offsets that depend on
 * them. Every change of size goes through `resize_area`, which checks the limits, shifts the bytes
 * and then updates the header and the field directory. `resize_part` adds the entry's and the
 * part's lengths to that, and the functions for lists and entries build on these two; `move_entry`
 * only reorders bytes. Views are fetched again after a resize, while an EntryPlace keeps its use
 * because it holds an offset.
 */
#include "core/panels/image_editing.h"

namespace wyn {
namespace {

struct SizedPart {
    Part part;
    Word length;
    size_t PartSizes::*size;
};
// `grow_entry` follows this order. The lens part has to be first, as it holds the length words of
// the others, and `resize_part` refuses a part whose word is not there.
constexpr SizedPart sized_parts[] = {
    {Part::lens, record_head::len_len, &PartSizes::lens},
    {Part::numeric, record_head::num_len, &PartSizes::numeric},
    {Part::character, record_head::char_len, &PartSizes::character},
    {Part::variable, record_head::var_len, &PartSizes::variable},
};

constexpr Word entry_length{Part::fixed, 0};

// Only for parts in the table; Part::fixed has no length word.
Word length_word_of(Part part) { return std::ranges::find(sized_parts, part, &SizedPart::part)->length; }

// Growth makes the block larger before shifting the tail, and removal shifts before cutting, so
// the tail is inside the block each time. With position 100 and change -20, the bytes from 120 on
// move to 100.
void resize_block(const HeapObject& block, size_t position, ptrdiff_t change) {
    if (change > 0) {
        grow_object(block, change);
        move_in_object(block, position, change);
    } else {
        move_in_object(block, position - change, change);
        shrink_object(block, -change);
    }
    RecordView::plain(block.bytes()).set(panel_block::image_length, block.bytes().size() - panel_block::image_offset);
}

// The fields area has its length in a long item of its own, and its ordinary word stays 0.
void set_area_length(RecordView header, Area area, size_t length) {
    const bool is_long = area == Area::fields;
    header.set(image_header::area_length(area), is_long ? 0 : length);
    if (is_long) header.set(image_header::long_fields_length, length);
}

// `new_offset` says where an entry has gone; to_the_end empties its slot.
template <class NewOffset>
void update_directory(const Panel& panel, NewOffset new_offset) {
    const Bytes directory = panel.area(Area::field_directory);
    for (uint8_t *at = directory.data(), *end = at + directory.size(); at < end; at += sizeof(DirectorySlot)) {
        DirectorySlot slot;
        std::memcpy(&slot, at, sizeof slot);
        if (slot == 0) continue;
        // Adding 1 wraps `to_the_end` round to 0, the empty slot.
        slot = static_cast<DirectorySlot>(new_offset(size_t{slot} - 1) + 1);
        std::memcpy(at, &slot, sizeof slot);
    }
}

bool entry_has_room(const EntryPlace& entry, size_t count) {
    const size_t length = entry.bytes().size();
    return length > 0 && length + count <= max_entry_length && has_room(entry.panel, entry.area, count);
}

} // namespace

bool has_room(const Panel& panel, Area area, size_t count) {
    const Bytes image = panel.image();
    // The last limit counts the bytes in front of the image too, so that the whole block stays
    // within a signed 32-bit size.
    return !image.empty() && area_extent(image, area).length + count <= max_area_length(area) &&
           image.size() + count <= INT32_MAX - panel_block::image_offset;
}

bool resize_area(const Panel& panel, Area area, size_t position, ptrdiff_t change) {
    const AreaExtent extent = area_extent(panel.image(), area);
    const size_t removed = as_size(-change);
    if (position > extent.length || removed > extent.length - position) return false;
    if (!has_room(panel, area, as_size(change))) return false;
    if (change == 0) return true;

    resize_block(panel.block(), panel_block::image_offset + extent.offset + position, change);
    const RecordView header = RecordView::plain(panel.image());
    set_area_length(header, area, extent.length + change);
    header.set(image_header::length, static_cast<int32_t>(header[image_header::length] + int64_t{change}));
    // Only offsets at or behind the position change. Removing 30 bytes at 100 empties slots for
    // 100 to 129 and turns 130 into 100. A change inside an entry leaves that entry's own slot
    // alone, as it starts in front of the position.
    if (area == Area::fields && position < extent.length) {
        update_directory(panel, [=](size_t offset) {
            return offset < position ? offset : offset < position + removed ? to_the_end : offset + change;
        });
    }
    return true;
}

bool resize_part(const EntryPlace& entry, Part part, size_t position, ptrdiff_t change) {
    const RecordView before = entry.view();
    const size_t part_length = before.part(part).size();
    if (position > part_length || as_size(-change) > part_length - position) return false;
    if (!before.has(length_word_of(part)) || !entry_has_room(entry, as_size(change))) return false;

    // Both values are worked out before the resize, after which `before` no longer describes the
    // entry.
    const size_t part_offset = before.part(part).data() - before.address();
    const size_t new_entry_length = entry.bytes().size() + change;
    if (!resize_area(entry.panel, entry.area, entry.offset + part_offset + position, change)) return false;
    // The entry's length goes in first, through a plain view, because `entry.view()` is bounded by
    // it. Adding 4 bytes to a part of 20 in an entry of 60 gives 64 here and 24 below.
    RecordView::plain(slice(entry.panel.area(entry.area), entry.offset)).set(entry_length, new_entry_length);
    entry.view().set(length_word_of(part), part_length + change);
    return true;
}

bool insert_in_list(const Panel& panel, Area list, int position, int id) {
    const size_t offset = IdList::offset_of(position);
    // In a list of two ids, position 5 is at offset 8: the gap opens at 4 and takes 6 bytes, two
    // zero ids and the new one.
    const size_t gap = std::min(offset, panel.area(list).size());
    if (!resize_area(panel, list, gap, offset - gap + sizeof(int16_t))) return false;
    IdList{panel.area(list)}.set(position, id);
    return true;
}

void remove_from_list(const Panel& panel, Area list, int position) {
    // A position behind the list's end is refused there, and the list stays as it is.
    resize_area(panel, list, IdList::offset_of(position), -ptrdiff_t{sizeof(int16_t)});
}

SortedPlace sorted_place(const Panel& panel, Area area, RecordView record, Word row, Word col) {
    const int new_row = record[row];
    const int new_col = record[col];
    const Bytes entries = panel.area(area);
    const uint8_t* previous = nullptr;
    for (const size_t offset : AreaWalk{entries}) {
        const uint8_t* const numeric = trusted_numeric_part(entries.data() + offset);
        const int entry_row = trusted_word(numeric + row.offset);
        // Stops at the first entry that is strictly greater. Among cells (2,5), (2,9) and (4,1), a
        // new (2,5) goes in front of (2,9), and the id answered is that of the first.
        if (entry_row > new_row || (entry_row == new_row && trusted_word(numeric + col.offset) > new_col))
            return {{panel, area, offset}, previous ? trusted_word(previous) : 0};
        previous = numeric;
    }
    return {{panel, area, entries.size()}, previous ? trusted_word(previous) : 0};
}

bool insert_entry(const EntryPlace& place, PartSizes sizes) {
    const size_t length = sizes.entry_length();
    if (length > max_entry_length || !resize_area(place.panel, place.area, place.offset, length)) return false;

    const Bytes entry = slice(place.panel.area(place.area), place.offset, length);
    store<int16_t>(entry, entry_length.offset, static_cast<int16_t>(length));
    const Bytes lens = slice(entry, record_head::lens_offset, sizes.lens);
    // `sizes.lens` must cover all four length words, as each is stored in it. The rest of the
    // entry is zero from `resize_area`.
    for (const SizedPart& part : sized_parts)
        store<int16_t>(lens, part.length.offset, static_cast<int16_t>(sizes.*part.size));
    return true;
}

bool grow_entry(const EntryPlace& entry, PartSizes wanted) {
    const auto length_of = [&](const SizedPart& part) { return entry.view().part(part.part).size(); };
    const auto lack_of = [&](const SizedPart& part) {
        // The smaller of the two is subtracted so that the unsigned result can't wrap: wanting 28
        // with 20 there lacks 8, wanting 12 lacks 0.
        return wanted.*part.size - std::min(wanted.*part.size, length_of(part));
    };

    size_t growth = 0;
    for (const SizedPart& part : sized_parts) growth += lack_of(part);
    if (growth == 0) return true;
    // Room for the sum is tested before the first part grows, so that lack of room can't leave the
    // entry half grown.
    if (!entry_has_room(entry, growth)) return false;
    for (const SizedPart& part : sized_parts) resize_part(entry, part.part, length_of(part), lack_of(part));
    return true;
}

bool widen_to_long_form(const EntryPlace& entry, Long item, int first_long_item) {
    if (entry.view().has(long_form::numl_len) && entry.view().has(item)) return true;
    // The numeric part must reach the item's end: an item at offset 60 needs 64 bytes.
    if (!grow_entry(entry, {.lens = long_form::lens_size, .numeric = item.offset + sizeof(int32_t)})) return false;
    mark_long_form(entry.view(), first_long_item);
    return true;
}

// For a field this also empties its directory slot; the order lists keep its id.
void remove_entry(const EntryPlace& entry) {
    resize_area(entry.panel, entry.area, entry.offset, -std::ssize(entry.bytes()));
}

// `target` must be the start of an entry or the area's end, never inside the moved entry. An entry
// of 10 bytes at 20 with target 50 lands at 40, and the bytes from 30 to 49 move to 20. No length
// changes, so only the directory has to follow.
EntryPlace move_entry(const EntryPlace& entry, size_t target) {
    const size_t length = entry.bytes().size();
    const bool forward = target > entry.offset;
    // The stretch from `first` to `last` turns round so that `middle` comes first.
    const size_t first = forward ? entry.offset : target;
    const size_t middle = forward ? entry.offset + length : entry.offset;
    const size_t last = forward ? target : entry.offset + length;
    const auto moved = [=](size_t offset) {
        if (offset < first || offset >= last) return offset;
        return offset < middle ? offset + (last - middle) : offset - (middle - first);
    };

    uint8_t* const area = entry.panel.area(entry.area).data();
    std::rotate(area + first, area + middle, area + last);
    if (entry.area == Area::fields) update_directory(entry.panel, moved);
    return {entry.panel, entry.area, moved(entry.offset)};
}

} // namespace wyn
