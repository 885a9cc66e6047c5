/*
 * Finds the areas and entries of a panel image purely from its stored lengths. An area's place
 * depends on the lengths of all areas before it, so one changed length shifts everything behind
 * it.
 */
#include "core/panels/panel_image.h"

namespace wyn {
namespace {

int header_word_count(ConstBytes image) { return load<int16_t>(image, image_header::word_count.offset); }

size_t area_length(ConstBytes image, Area which) {
    const size_t length = load<uint16_t>(image, image_header::area_length(which).offset);
    // An older header of 8 words ends at byte 20, so the long length at byte 24 would be area data
    // there; a 0 in it simply means an empty area.
    if (which != Area::fields || length != 0 || header_word_count(image) < image_header::current_word_count)
        return length;
    return load<uint32_t>(image, image_header::long_fields_length.offset);
}

} // namespace

AreaExtent area_extent(ConstBytes image, Area which) {
    // With a 12-word header, a definition of 100 bytes and statics of 40, the fields begin at 28 +
    // 100 + 40 = 168.
    size_t offset = image_header::size(header_word_count(image));
    for (uint8_t earlier = 0; earlier < static_cast<uint8_t>(which); ++earlier)
        offset += area_length(image, Area{earlier});
    return {offset, area_length(image, which)};
}

Bytes area_of(Bytes image, Area which) {
    const AreaExtent extent = area_extent(image, which);
    return slice(image, extent.offset, extent.length);
}

size_t record_image_size(ConstBytes image, size_t length) {
    // A header this short, such as a menu's with its -1, has no full set of area lengths to add
    // up.
    if (header_word_count(image) < image_header::older_word_count) return length;
    const AreaExtent last = area_extent(image, Area::groups);
    // Groups are the last area, so their end is the image's end.
    return std::max(length, last.offset + last.length);
}

size_t record_image_size(ConstBytes image) {
    const size_t short_length = load<uint16_t>(image, image_header::short_length.offset);
    if (short_length != 0) return record_image_size(image, short_length);
    return record_image_size(image, as_size(load<int32_t>(image, image_header::length.offset)));
}

// The length word counts itself, so the slice begins at that word.
Bytes entry_at(Bytes area, size_t offset) { return slice(area, offset, as_size(load<int16_t>(area, offset))); }

std::vector<size_t> entry_offsets(Bytes area) {
    std::vector<size_t> offsets;
    for (const size_t offset : AreaWalk{area}) offsets.push_back(offset);
    return offsets;
}

// Of repeated ids the first position counts.
int IdList::position_of(int id) const {
    const uint8_t* const words = words_.data();
    for (int index = 0, count = size(); index < count; ++index)
        if (trusted_word(words + index * sizeof(int16_t)) == id) return index + 1;
    return 0;
}

std::vector<int> IdList::ids() const {
    std::vector<int> ids;
    for (int position = 1; position <= size(); ++position) ids.push_back(at(position));
    return ids;
}

} // namespace wyn
