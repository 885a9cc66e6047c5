/*
 * Decides whether the lengths and offsets in a panel image stay within the bytes they describe,
 * and brings images with the older header into the current form. The check goes from the outside
 * in: header and areas, then the entries with their parts and lists, then the directory that
 * points into the fields area. Each step reads through lengths that an earlier one has checked, so
 * the order has to stay. An older image must go through `upgrade_panel_header` first, because the
 * check refuses its word count.
 */
#include "core/panels/image_check.h"

#include "core/panels/panel_image.h"
#include "core/panels/record_parts.h"
#include "core/repeats/stored_values.h"
#include "wyn/records/field_def.h"
#include "wyn/records/group_def.h"
#include "wyn/records/repeat_def.h"

namespace wyn {
namespace {

constexpr size_t word_size = sizeof(int16_t);

bool has_sound_header(Bytes image, int least_word_count) {
    if (RecordView::plain(image)[image_header::word_count] < least_word_count) return false;
    for (uint8_t area = 0; area < area_count; ++area)
        if (area_extent(image, Area{area}).length > max_area_length(Area{area})) return false;
    // Bytes behind the record's own size are accepted.
    return record_image_size(image, 0) <= image.size();
}

// The length word and the parts must fit in the entry: parts of 8, 20, 30 and 0 bytes need 60. A
// negative length is refused by itself, as it could hide another that is too large.
bool parts_fit(Bytes entry) {
    const RecordView view = RecordView::within(entry);
    int length = word_size;
    for (const Word part : {record_head::len_len, record_head::num_len, record_head::char_len, record_head::var_len}) {
        if (view[part] < 0) return false;
        length += view[part];
    }
    return view.has(record_head::num_len) && length <= std::ssize(entry);
}

bool items_fit(RecordView entry, int item_count) {
    return !has_negative_item_length(entry, item_count) &&
           total_item_length(entry, item_count) <= entry.part(Part::variable).size();
}

// Three ids need 6 bytes. The sign is tested first because the product is unsigned.
bool id_list_fits(RecordView entry, Word count) {
    return entry[count] >= 0 && entry[count] * word_size <= entry.part(Part::variable).size();
}

// Values kept in the entry must be there for every field of the repeat; for a file only the length
// of its name is checked.
bool is_sound_repeat(RecordView repeat) {
    if (!id_list_fits(repeat, repeat_def::fld_cnt)) return false;
    const RecordView source = repeat_def::source(repeat);
    if (source[repeat_def::file_ind] != repeat_def::from_file)
        return StoredValues{repeat}.are_all_there(repeat[repeat_def::fld_cnt]);
    const int name_length = source[repeat_def::file_len];
    return name_length >= 0 && name_length <= std::ssize(source[repeat_def::file_name]);
}

bool is_sound_entry(Bytes bytes, Area area) {
    const RecordView entry = RecordView::within(bytes);
    if (!parts_fit(bytes) || !items_fit(entry, variable_item_count(area))) return false;
    if (area == Area::fields) return entry.part(Part::numeric).size() >= field_def::occurrence_num_len;
    // `sorted_place` reads row and column of existing entries through a bare pointer, so their
    // presence has to be settled here.
    if (!entry.has(record_head::var_len) || !entry.has(group_def::col)) return false; // all begin with an id and a cell
    if (area == Area::groups) return id_list_fits(entry, group_def::fld_cnt);
    return area != Area::repeats || is_sound_repeat(entry);
}

bool has_sound_entries(Bytes image, Area area) {
    const Bytes entries = area_of(image, area);
    size_t walked = 0;
    for (const size_t offset : AreaWalk{entries}) {
        const Bytes entry = entry_at(entries, offset);
        if (!is_sound_entry(entry, area)) return false;
        walked = offset + entry.size();
    }
    // The entries must fill the area exactly; an area with none must have length 0.
    return walked == entries.size();
}

// Stored files may hold two entries with one id, so a slot need only point at the start of an entry.
bool has_sound_directory(Bytes image) {
    const Bytes directory = area_of(image, Area::field_directory);
    const std::vector<size_t> entries = entry_offsets(area_of(image, Area::fields));
    for (size_t at = 0; at < directory.size(); at += sizeof(DirectorySlot)) {
        // A slot holds the entry's offset plus 1, so that 0 can mean empty: slot 1 is the entry at
        // offset 0.
        const size_t slot = load<DirectorySlot>(directory, at);
        if (slot != 0 && !std::ranges::binary_search(entries, slot - 1)) return false;
    }
    return directory.size() % sizeof(DirectorySlot) == 0;
}

} // namespace

bool is_sound_panel_image(Bytes image) {
    if (!has_sound_header(image, image_header::current_word_count)) return false;
    for (const Area area : {Area::definition, Area::statics, Area::fields, Area::repeats, Area::groups})
        if (!has_sound_entries(image, area)) return false;
    for (const Area list : {Area::field_order, Area::tab_order})
        if (area_of(image, list).size() % word_size != 0) return false;
    return entry_offsets(area_of(image, Area::definition)).size() == 1 && has_sound_directory(image);
}

void upgrade_panel_header(std::vector<uint8_t>& image) {
    const RecordView older = RecordView::plain(image);
    if (older[image_header::word_count] >= image_header::current_word_count) return;
    // An image that fails here keeps its old word count, and `is_sound_panel_image` then refuses
    // it.
    if (!has_sound_header(image, image_header::older_word_count)) return;

    const AreaExtent directory = area_extent(image, Area::field_directory);
    const auto directory_start = image.begin() + static_cast<ptrdiff_t>(directory.offset);
    std::vector<uint8_t> widened(image_header::size(image_header::current_word_count));
    copy_bytes(widened, slice(Bytes{image}, 0, image_header::size(image_header::older_word_count)));
    widened.insert(widened.end(), image.begin() + static_cast<ptrdiff_t>(area_extent(image, Area::definition).offset),
                   directory_start);
    for (size_t at = 0; at + word_size <= directory.length; at += word_size)
        widened.insert(widened.end(), {image[directory.offset + at], image[directory.offset + at + 1], 0, 0});
    widened.insert(widened.end(), directory_start + static_cast<ptrdiff_t>(directory.length), image.end());

    // Taken after the last insert, since an insert may move the bytes to new memory.
    const RecordView header = RecordView::plain(widened);
    header.set(image_header::short_length, 0);
    header.set(image_header::word_count, image_header::current_word_count);
    // Grows by what the wider header and directory add; a directory of 40 bytes adds 40 and then
    // has length 80.
    header.set(image_header::length, older[image_header::short_length] + widened.size() - image.size());
    header.set(image_header::area_length(Area::fields), 0);
    header.set(image_header::long_fields_length, older[image_header::area_length(Area::fields)]);
    header.set(image_header::area_length(Area::field_directory), 2 * directory.length);
    // Comes last, because `older` still reads from the old bytes.
    image = std::move(widened);
}

} // namespace wyn
