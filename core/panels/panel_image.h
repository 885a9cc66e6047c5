// A PanelImage is a panel exactly as its panel-file record stores it: a header of lengths, then eight areas.
#pragma once

#include "wyn/record_view.h"

#include <vector>

namespace wyn {

enum class Area : uint8_t { definition, statics, fields, field_directory, field_order, tab_order, repeats, groups };
inline constexpr size_t area_count = 8;

namespace image_header {
inline constexpr UnsignedWord short_length{Part::fixed, 0}; // the older form's; 0 in the current form
inline constexpr Word word_count{Part::fixed, 2};           // of the header words that follow; -1 in a menu's record
inline constexpr Long length{Part::fixed, 20};
inline constexpr Long long_fields_length{Part::fixed, 24}; // counts when the fields area's own word is 0
inline constexpr int older_word_count = 8;
inline constexpr int current_word_count = 12;

constexpr UnsignedWord area_length(Area area) {
    return {Part::fixed, static_cast<uint16_t>(4 + 2 * static_cast<int>(area))};
}
constexpr size_t size(int words) { return 4 + 2 * as_size(words); }
} // namespace image_header

inline constexpr size_t max_entry_length = INT16_MAX - 1;
constexpr size_t max_area_length(Area area) {
    return area == Area::fields ? INT32_MAX : area == Area::statics ? UINT16_MAX : INT16_MAX;
}

// A directory slot holds the offset of its field's entry plus 1; 0 when no field has that id.
using DirectorySlot = uint32_t;
inline constexpr int max_field_id = max_area_length(Area::field_directory) / sizeof(DirectorySlot);

// How many variable items the entries of a definition area have at most.
constexpr int variable_item_count(Area area) {
    switch (area) {
    case Area::definition: return 8;
    case Area::fields: return 9;
    case Area::groups: return 2;
    default: return 1;
    }
}

// Where an area begins, counted from the start of the image, and how long the header says it is.
struct AreaExtent {
    size_t offset = 0;
    size_t length = 0;
};
AreaExtent area_extent(ConstBytes image, Area which);
Bytes area_of(Bytes image, Area which);

// The image's length by its header, and at least the given one. The stored length words are not to be
// trusted for this: a panel made by SET-PANEL-DEF states a length without its header.
size_t record_image_size(ConstBytes image, size_t length);
// The same, and at least the length that the record states. Only the header need be there.
size_t record_image_size(ConstBytes image);

// For the paths that run once for every item read or field passed, in an image that has been checked.
inline int trusted_word(const uint8_t* at) { return static_cast<int16_t>(at[0] | at[1] << 8); }
inline const uint8_t* trusted_numeric_part(const uint8_t* entry) {
    return entry + record_head::lens_offset + trusted_word(entry + record_head::lens_offset);
}

// The entry (its length word included) that begins at the offset; empty when there is none.
Bytes entry_at(Bytes area, size_t offset);

// The offsets of the entries of a definition area, or of the font and colour tables, in their order: each entry
// begins with its length. An entry whose length is below that of its length word, or runs past the area, ends the
// walk, so that it stops in a damaged area too.
class AreaWalk {
public:
    explicit AreaWalk(ConstBytes area) : area_{area} {}

    class Iterator {
    public:
        using value_type = size_t;
        using difference_type = ptrdiff_t;

        Iterator() = default;
        Iterator(ConstBytes area, size_t offset) : area_{area}, offset_{offset} { stop_unless_whole(); }

        size_t operator*() const { return offset_; }
        Iterator& operator++() {
            offset_ += length();
            stop_unless_whole();
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& other) const { return offset_ == other.offset_; }

    private:
        size_t length() const { return as_size(trusted_word(area_.data() + offset_)); }
        void stop_unless_whole() {
            const size_t left = area_.size() - std::min(offset_, area_.size());
            if (left < sizeof(int16_t) || length() < sizeof(int16_t) || length() > left) offset_ = area_.size();
        }

        ConstBytes area_;
        size_t offset_ = 0;
    };

    Iterator begin() const { return {area_, 0}; }
    Iterator end() const { return {area_, area_.size()}; }

private:
    ConstBytes area_;
};
// Where the entries of a definition area begin.
std::vector<size_t> entry_offsets(Bytes area);

// The field order list or the tab order: field ids by 1-based position. Like a span, it points into the image.
class IdList {
public:
    explicit IdList(Bytes words) : words_{words} {}

    int size() const { return static_cast<int>(words_.size() / sizeof(int16_t)); }
    // 0 outside the list.
    int at(int position) const { return position < 1 ? 0 : load<int16_t>(words_, offset_of(position)); }
    void set(int position, int id) const { store<int16_t>(words_, offset_of(position), static_cast<int16_t>(id)); }
    // 0 when the id is absent.
    int position_of(int id) const;
    std::vector<int> ids() const;

    static constexpr size_t offset_of(int position) { return static_cast<size_t>(position - 1) * sizeof(int16_t); }

private:
    Bytes words_;
};

} // namespace wyn
