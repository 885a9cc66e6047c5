#include "core/panel_file/panel_index.h"

#include "wyn/record_view.h"

#include <functional>
#include <utility>

namespace wyn {
namespace {

namespace header {
constexpr Value<uint64_t> signature{Part::fixed, 0}; // zero
constexpr UnsignedWord size_of_rest{Part::fixed, 8};
constexpr Word entry_count{Part::fixed, 10};
constexpr UnsignedLong end_of_data{Part::fixed, 12};
constexpr size_t index_offset = 16;
constexpr size_t largest_size = 65526;
} // namespace header

namespace entry {
constexpr NameItem key{Part::fixed, 0};
constexpr UnsignedLong offset_and_high_length{Part::fixed, 8};
constexpr UnsignedWord low_length{Part::fixed, 12};
constexpr size_t size = 14;
constexpr int offset_bits = 28;
constexpr int low_length_bits = 16;
constexpr size_t highest_offset = (1U << offset_bits) - 1;
} // namespace entry

namespace head {
constexpr NameItem key{Part::fixed, 0};
constexpr UnsignedWord length{Part::fixed, 8}; // 0: see long_length
constexpr UnsignedLong long_length{Part::fixed, 10};
} // namespace head

constexpr size_t nearly_full_count = 4669;

template <class T>
T read(ConstBytes bytes, Value<T> item) {
    return load<T>(bytes, item.offset);
}

IndexEntry parse_entry(ConstBytes bytes) {
    const size_t packed = read(bytes, entry::offset_and_high_length);
    const size_t high_length = packed >> entry::offset_bits;
    return {read(bytes, entry::key), packed & entry::highest_offset,
            high_length << entry::low_length_bits | read(bytes, entry::low_length)};
}

void write_entry(RecordView place, const IndexEntry& item) {
    const size_t high_length = item.length >> entry::low_length_bits;
    place.set(entry::key, item.key);
    place.set(entry::offset_and_high_length, static_cast<uint32_t>(item.offset | high_length << entry::offset_bits));
    place.set(entry::low_length, static_cast<uint16_t>(item.length));
}

bool overlap(Extent a, Extent b) { return a.offset < b.end() && b.offset < a.end(); }

// A hole's length counts a head too, so that of the longest records needs two entries.
size_t entries_for(Extent hole) { return hole.length > longest_record ? 2 : 1; }

} // namespace

std::vector<uint8_t> record_head_bytes(Name key, size_t length) {
    std::vector<uint8_t> bytes(record_head_size(length));
    const RecordView view = RecordView::plain(bytes);
    view.set(head::key, key);
    if (view.has(head::long_length)) view.set(head::long_length, static_cast<uint32_t>(length));
    else view.set(head::length, static_cast<uint16_t>(length));
    return bytes;
}

size_t PanelIndex::size_of_header(ConstBytes beginning) {
    return size_word_end + read(beginning, header::size_of_rest);
}

std::optional<PanelIndex> PanelIndex::parse(ConstBytes bytes) {
    PanelIndex index;
    index.header_size_ = size_of_header(bytes);
    index.end_of_data_ = read(bytes, header::end_of_data);
    const int count = read(bytes, header::entry_count);
    if (read(bytes, header::signature) != 0 || bytes.size() < index.header_size_) return std::nullopt;
    if (count < 0 || header::index_offset + entry::size * as_size(count) > index.header_size_) return std::nullopt;

    for (size_t i = 0; i < as_size(count); ++i)
        index.entries_.push_back(parse_entry(bytes.subspan(header::index_offset + entry::size * i, entry::size)));
    return index;
}

std::vector<uint8_t> PanelIndex::bytes() const {
    std::vector<uint8_t> bytes(header_size_);
    const RecordView view = RecordView::plain(bytes);
    view.set(header::size_of_rest, static_cast<uint16_t>(header_size_ - size_word_end));
    view.set(header::entry_count, std::ssize(entries_));
    view.set(header::end_of_data, static_cast<uint32_t>(end_of_data_));
    for (size_t i = 0; i < entries_.size(); ++i)
        write_entry(RecordView::plain(&bytes[header::index_offset + entry::size * i], entry::size), entries_[i]);
    return bytes;
}

size_t PanelIndex::used_size() const { return header::index_offset + entry::size * entries_.size(); }

size_t PanelIndex::free_places() const { return (header_size_ - used_size()) / entry::size; }

size_t PanelIndex::position_of(Name key) const {
    const auto found =
        std::ranges::lower_bound(entries_, key.text(), {}, [](const IndexEntry& item) { return item.key.text(); });
    return as_size(found - entries_.begin());
}

std::optional<IndexEntry> PanelIndex::find(Name key) const {
    const size_t position = position_of(key);
    if (key.empty() || position == entries_.size() || entries_[position].key != key) return std::nullopt;
    return entries_[position];
}

std::optional<IndexEntry> PanelIndex::next_record(Name key) const {
    if (!key.empty() && !find(key)) return std::nullopt;
    // Only ever a higher key, so that a walk over a damaged index ends too.
    for (const IndexEntry& item : slice(std::span{entries_}, key.empty() ? 0 : position_of(key)))
        if (!item.is_hole() && item.key.text() > key.text()) return item;
    return std::nullopt;
}

bool PanelIndex::is_sound() const {
    std::vector<Extent> records;
    Name previous_key;
    for (const IndexEntry& item : entries_) {
        if (item.is_hole() && records.empty()) continue;
        if (item.key.text() <= previous_key.text()) return false;
        previous_key = item.key;
        records.push_back(item.extent());
    }
    std::ranges::sort(records, {}, &Extent::offset);
    size_t free_from = header_size_;
    for (const Extent& record : records) {
        if (record.offset < free_from) return false;
        free_from = record.end();
    }
    return free_from <= end_of_data_;
}

bool PanelIndex::place_record(Name key, size_t length, FileChanges& changes) {
    if (key.empty() || length == 0 || length > longest_record) return false;
    const size_t size = record_head_size(length) + length;
    const std::optional<IndexEntry> old = find(key);
    const bool stays = old && length <= old->length;

    if (!old) {
        while (free_places() == 0)
            if (!grow_index_area(changes)) return false;
        entries_.insert(entries_.begin() + static_cast<ptrdiff_t>(position_of(key)), {.key = key});
    } else if (length != old->length && !give_up_tail(key, stays ? size : 0, 0, changes)) {
        return false;
    }

    IndexEntry& item = entries_[position_of(key)];
    item.length = length;
    if (stays) return true;
    const std::optional<size_t> offset = append(size);
    item.offset = offset.value_or(0);
    return offset.has_value();
}

bool PanelIndex::remove_record(Name key, FileChanges& changes) {
    if (!find(key) || !give_up_tail(key, 0, 1, changes)) return false;
    entries_.erase(entries_.begin() + static_cast<ptrdiff_t>(position_of(key)));
    return true;
}

std::optional<size_t> PanelIndex::append(size_t size) {
    if (end_of_data_ > entry::highest_offset) return std::nullopt;
    return std::exchange(end_of_data_, end_of_data_ + size);
}

// Makes a hole of all but the first bytes of a record. `places_freed` are those the caller will free in the index.
bool PanelIndex::give_up_tail(Name key, size_t bytes_kept, size_t places_freed, FileChanges& changes) {
    for (;;) {
        // Growing the index may move this very record.
        const Extent record = entries_[position_of(key)].extent();
        const Extent hole{record.offset + bytes_kept, record.length - bytes_kept};
        if (hole.end() - 1 > entry::highest_offset) return false;

        const bool merged = merge_hole(hole);
        if (merged || free_places() + places_freed >= entries_for(hole)) {
            if (!merged) insert_hole(hole);
            changes.unused.push_back(hole);
            return true;
        }
        if (!grow_index_area(changes)) return false;
    }
}

// Holes come first in the index, in the order of their offsets.
size_t PanelIndex::hole_position(Extent hole) const {
    const auto behind = [&](const IndexEntry& item) { return !item.is_hole() || item.offset > hole.offset; };
    return as_size(std::ranges::find_if(entries_, behind) - entries_.begin());
}

// Joins one neighbour at most, as every other writer of these files does.
bool PanelIndex::merge_hole(Extent hole) {
    for (IndexEntry& other : slice(std::span{entries_}, 0, hole_position(hole) + 1)) {
        const bool touches = other.offset == hole.end() || other.extent().end() == hole.offset;
        if (!other.is_hole() || !touches || other.length + hole.length > longest_record) continue;
        other.offset = std::min(other.offset, hole.offset);
        other.length += hole.length;
        return true;
    }
    return false;
}

void PanelIndex::insert_hole(Extent hole) {
    while (hole.length > 0) {
        const size_t piece = std::min(hole.length, longest_record);
        entries_.insert(entries_.begin() + static_cast<ptrdiff_t>(hole_position(hole)), {Name{}, hole.offset, piece});
        hole = {hole.offset + piece, hole.length - piece};
    }
}

// The header takes over the place of the record or hole behind it, which goes to the end of data.
bool PanelIndex::grow_index_area(FileChanges& changes) {
    if (entries_.size() > nearly_full_count) ++changes.index_warnings;
    const auto first = std::ranges::find(entries_, header_size_, &IndexEntry::offset);
    if (header_size_ >= header::largest_size || first == entries_.end()) return false;

    const Extent from = first->extent();
    const auto in_the_way = [&](const IndexEntry& item) { return !item.is_hole() && overlap(item.extent(), from); };
    if (first->is_hole() && (from.end() > end_of_data_ || std::ranges::any_of(entries_, in_the_way))) return false;
    const std::optional<size_t> to = append(from.length);
    if (from.length == 0 || !to) return false;

    first->offset = *to;
    if (first->is_hole())
        std::rotate(first, first + 1, std::find_if_not(first, entries_.end(), std::mem_fn(&IndexEntry::is_hole)));
    changes.moves.push_back({from, *to});
    header_size_ = std::min(from.end(), header::largest_size);
    if (header_size_ < from.end()) changes.unused.push_back({header_size_, from.end() - header_size_});
    return true;
}

} // namespace wyn
