// A small stored panel put together byte by byte, without the library's help.
#pragma once

#include "core/panels/panel_image.h"

#include <optional>
#include <string>

namespace wyn::test {

// Writes each value as 16 bits, low byte first, so 300 becomes 2C 01. The shift keeps the sign, so
// -1 becomes FF FF; bits above the sixteenth are dropped.
inline std::string stored_words(std::initializer_list<int> values) {
    std::string bytes;
    for (const int value : values) bytes += {static_cast<char>(value), static_cast<char>(value >> 8)};
    return bytes;
}

// Since resize also cuts, a text longer than size would lose its end.
inline std::string zero_padded(std::string bytes, size_t size) {
    bytes.resize(size);
    return bytes;
}

// The length word counts itself: 142 bytes of parts make an entry that begins with 144.
inline std::string stored_entry(const std::string& parts) {
    return stored_words({static_cast<int>(parts.size()) + 2}) + parts;
}

// In the older layout, which has no long words and no lengths for the last three items.
inline std::string older_field(int id, int row, const std::string& name) {
    // The first four words are the lengths of the parts, and these ten words are themselves the
    // first part: 20 + 44 + 74 + 4 = 142 bytes. The later words divide the last part into items,
    // here 4 for "X(4)". The name must fit in 30 characters, or the count of blanks wraps around.
    return stored_entry(stored_words({20, 44, 74, 4, 4, 0, 0, 0, 0, 0}) +
                        zero_padded(stored_words({id, 0, 0, 0, 0, row, 5}), 44) +
                        zero_padded(name + std::string(30 - name.size(), ' '), 74) + "X(4)");
}

// The panel OLD: a static, fields 1 and 3, an occurrence 4 of field 3, a repeat group with stored values, a group.
struct StoredImage {
    std::string definition =
        stored_entry(stored_words({18, 40, 76, 6, 0, 6, 0, 0, 0}) + zero_padded(stored_words({40, 10, 0, 0, 3}), 40) +
                     zero_padded("OLD     ", 76) + "Orders");
    std::string statics = stored_entry(stored_words({10, 12, 2, 4, 4, 7, 1, 2, 40, 0, 0, 0}) + "Name");
    std::vector<std::string> fields{older_field(1, 1, "FIRST"), older_field(3, 2, "SECOND"),
                                    stored_entry(stored_words({4, 20, 4, 0, 0, 2, 3, 3, 5, 0, 0, 0}))};
    // Indexed by id - 1, with -1 for an id that has no entry: id 2 is free and id 4 has entry 2.
    std::vector<int> entry_of_id{0, -1, 1, 2};
    std::string order = stored_words({1, 3, 4});
    // The 44-byte part ends with the first of the later words, which counts the base ids. After a
    // zero word come the base id 3, a count of 2 and a length of 2 for the values "aa" and "bb".
    std::string repeats = stored_entry(stored_words({10, 44, 2, 10, 2}) + zero_padded(stored_words({1}), 42) +
                                       stored_words({1, 0, 3, 2, 2}) + "aabb");
    std::string groups =
        stored_entry(stored_words({8, 12, 48, 4, 1, 0, 0, 100, 30, 2}) + std::string(48, '\0') + stored_words({1, 3}));

    std::vector<uint8_t> current_form() const { return put_together(true); }
    std::vector<uint8_t> older_form() const { return put_together(false); }

private:
    std::vector<uint8_t> put_together(bool current) const {
        const auto size = [](const std::string& area) { return static_cast<int>(area.size()); };
        std::string entries;
        std::vector<int> offsets;
        for (const std::string& field : fields) {
            offsets.push_back(size(entries));
            entries += field;
        }
        std::string directory;
        // A slot holds the entry's offset plus 1, since 0 stands for no entry: offsets 0, 144 and
        // 288 give 1, 0, 145, 289.
        for (const int entry : entry_of_id)
            directory += zero_padded(stored_words({entry < 0 ? 0 : offsets[entry] + 1}), current ? 4 : 2);

        const std::string areas = definition + statics + entries + directory + order + order + repeats + groups;
        const int length = size(areas) + (current ? 28 : 20);
        // The second word counts the header words after the first two: 14 - 2 = 12, or 10 - 2 = 8.
        // The sizes must stand in the order in which the areas are joined.
        std::string image = stored_words({current ? 0 : length, current ? 12 : 8, size(definition), size(statics),
                                          current ? 0 : size(entries), size(directory), size(order), size(order),
                                          size(repeats), size(groups)});
        if (current) image += stored_words({length, 0, size(entries), 0});
        image += areas;
        return {image.begin(), image.end()};
    }
};

// One word of an image, and a value for it that the image cannot have.
struct Damage {
    const char* what;
    std::optional<Area> area; // none: the header
    size_t offset;
    int value;

    std::vector<uint8_t> applied_to(std::vector<uint8_t> image) const {
        // The offset counts from the start of the area, which is found from the header before the
        // store changes anything.
        store<int16_t>(image, offset + (area ? area_extent(image, *area).offset : 0), static_cast<int16_t>(value));
        return image;
    }
};

// The offsets fit the current form: 26 is the high word of the long fields size, and a 1 in the
// high half of the first slot makes it 65537.
inline const Damage damages[] = {
    {"a menu's mark", {}, 2, -1},
    {"too few header words", {}, 2, 7},
    {"a font table's second word", {}, 2, 36},
    {"an area past the end", {}, 18, 30000},
    {"a huge fields area", {}, 26, 0x7FFF},
    {"a negative fields area", {}, 26, -1},
    {"a negative list length", {}, 12, -2},
    {"no panel definition", Area::definition, 0, 0},
    {"an entry of length 0", Area::fields, 0, 0},
    {"an entry of negative length", Area::statics, 0, -28},
    {"an entry past its area", Area::groups, 0, 200},
    {"no lens part", Area::fields, 2, 0},
    {"a negative part", Area::fields, 6, -74},
    {"a part past its entry", Area::fields, 8, 6},
    {"an item past its part", Area::statics, 10, 5},
    {"a negative item", Area::fields, 12, -1},
    {"a slot inside an entry", Area::field_directory, 0, 3},
    {"a slot past the entries", Area::field_directory, 2, 1},
    {"more members than ids", Area::groups, 20, 3},
    {"more base fields than ids", Area::repeats, 54, 6},
    {"more stored values than bytes", Area::repeats, 60, 3},
};

} // namespace wyn::test
