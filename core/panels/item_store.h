// The item store of a loaded panel: the values and selections that the library itself keeps for fields,
// and the counters and file rows of repeat groups. fields/records/field_items.h reaches it for a field.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace wyn {

// What the library keeps for one occurrence of a field, or for a whole list box.
struct FieldItem {
    std::string value;
    bool has_value = false;
    bool selected = false;
    bool being_edited = false; // a transparent field, while its editor runs
    uint8_t colour = 0;
    int list_entry = 0; // of a list box: the entry, from 1, that `selected` is about
};

// The part of a field's text that MARK-FIELD colours.
struct MarkRange {
    int start = 0;
    int length = 0;
    uint8_t colour = 0;
};

struct FieldMark {
    int field_id = 0;
    int occurrence = 0; // in the program's data, from 1
    MarkRange range;
};

// For a repeat group with more occurrences than its 16-bit words can count.
struct LongCounters {
    int64_t base = 0; // the program's occurrence that displacement 0 stands for
    int64_t total = 0;
};

// The page of a text file that a repeat group shows.
struct RepeatFileRows {
    std::string file_name;
    std::string rows;                    // PROG-LEN bytes each, blank padded
    std::vector<int64_t> line_starts{0}; // of the lines met so far, and of what follows the last of them
    bool end_reached = false;
};

struct RepeatItems {
    std::optional<LongCounters> counters;
    std::optional<RepeatFileRows> file;
};

class ItemStore {
public:
    // An item stays where it is for as long as the panel is loaded.
    FieldItem* find(int field_key, int occurrence) {
        const auto found = items_.find(key_of(field_key, occurrence));
        return found == items_.end() ? nullptr : &found->second;
    }
    FieldItem& find_or_add(int field_key, int occurrence) { return items_[key_of(field_key, occurrence)]; }
    void remove(int field_key) {
        std::erase_if(items_, [&](const auto& item) { return item.first >> 32 == static_cast<uint64_t>(field_key); });
    }

    std::optional<FieldMark> mark;
    std::array<RepeatItems, 2> repeats; // by repeat-extension slot
    // By field id, for the fields that are not drawn again while their text stays the same.
    std::unordered_map<int, std::string> texts_on_screen;

private:
    static uint64_t key_of(int field_key, int occurrence) {
        return static_cast<uint64_t>(field_key) << 32 | static_cast<uint32_t>(occurrence);
    }

    std::unordered_map<uint64_t, FieldItem> items_;
};

} // namespace wyn
