// The header of a panel file: the sorted index of its records and holes (docs/panel-file.md). Changing the index
// touches no file; it answers what has to be done to the file to match.
#pragma once

#include "wyn/bytes.h"
#include "wyn/name.h"

#include <optional>
#include <vector>

namespace wyn {

inline constexpr size_t longest_record = 0xFFFFF;

// The key and length that stand in front of a record's data.
std::vector<uint8_t> record_head_bytes(Name key, size_t length);
constexpr size_t record_head_size(size_t length) { return length <= UINT16_MAX ? 10 : 14; }

struct Extent {
    size_t offset = 0;
    size_t length = 0;

    size_t end() const { return offset + length; }
};

struct IndexEntry {
    Name key; // empty: a hole
    size_t offset = 0;
    size_t length = 0; // a record's is that of its data alone

    bool is_hole() const { return key.empty(); }
    // All that it occupies in the file.
    Extent extent() const { return {offset, is_hole() ? length : record_head_size(length) + length}; }
};

struct FileChanges {
    struct Move {
        Extent from;
        size_t to = 0;
    };

    std::vector<Move> moves;    // out of the way of a growing header
    std::vector<Extent> unused; // to be zeroed
    int index_warnings = 0;     // one for each growth of an index that is near its largest size
};

class PanelIndex {
public:
    static constexpr size_t size_word_end = 10;

    // That of a new file.
    PanelIndex() = default;
    // The size that a header's first `size_word_end` bytes give it.
    static size_t size_of_header(ConstBytes beginning);
    // None unless the bytes are the whole header of a panel file.
    static std::optional<PanelIndex> parse(ConstBytes header);
    // The whole header.
    std::vector<uint8_t> bytes() const;

    size_t header_size() const { return header_size_; }
    size_t used_size() const;
    size_t end_of_data() const { return end_of_data_; }

    std::optional<IndexEntry> find(Name key) const;
    // The record behind that of the key; for an empty key, the first.
    std::optional<IndexEntry> next_record(Name key) const;

    // Whether the keys are in order and the records lie apart, between the header and the end of data. Changing a
    // file of which that is not true would overwrite what can still be read.
    bool is_sound() const;

    // Makes a place for a new or rewritten record. After a false answer the index is to be thrown away.
    bool place_record(Name key, size_t length, FileChanges& changes);
    bool remove_record(Name key, FileChanges& changes);

private:
    size_t position_of(Name key) const;
    size_t free_places() const;
    std::optional<size_t> append(size_t size);
    bool give_up_tail(Name key, size_t bytes_kept, size_t places_freed, FileChanges& changes);
    size_t hole_position(Extent hole) const;
    bool merge_hole(Extent hole);
    void insert_hole(Extent hole);
    bool grow_index_area(FileChanges& changes);

    static constexpr size_t new_header_size = 1416;

    size_t header_size_ = new_header_size;
    size_t end_of_data_ = new_header_size;
    std::vector<IndexEntry> entries_;
};

} // namespace wyn
