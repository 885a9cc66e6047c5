/*
 * Measures, checks and copies the four parts of a definition: lengths, numeric, character and
 * variable. An entry is sized with stored_sizes or new_entry_sizes before store_parts fills it,
 * and fill_record goes the other way, back to the caller.
 */
#include "core/panels/record_parts.h"

namespace wyn {
namespace {

constexpr VarItem item_number(int index) { return {static_cast<uint8_t>(index)}; }

// Skips the part lengths, which describe each side's own layout and must not be copied over.
Bytes item_length_words(RecordView record) { return slice(record.part(Part::lens), record_head::part_lengths_size); }

void fill_whole_variable_part(RecordView record, RecordView entry, int item_count) {
    record.set(record_head::var_len, copy_part(record, entry, Part::variable));
    for (int index = 0; index < item_count; ++index) {
        const Word length = item_number(index).length();
        record.set(length, entry[length]);
    }
}

} // namespace

PartSizes stored_sizes(RecordView record) {
    return {record.part(Part::lens).size(), record.part(Part::numeric).size(),
            round_up_even(record.part(Part::character).size()), round_up_even(record.part(Part::variable).size())};
}

PartSizes new_entry_sizes(const Layout& layout, RecordView record) {
    return {as_size(layout.lens[0]), as_size(layout.lens[1]), as_size(layout.lens[2]), stored_sizes(record).variable};
}

// The -1 in LENL-LEN is the mark; NUML-LEN then gives where the 32-bit items begin.
void mark_long_form(RecordView record, int first_long_item) {
    if (!record.has(long_form::numl_len)) return;
    record.set(long_form::lenl_len, -1);
    record.set(long_form::numl_len, first_long_item);
}

// Take a record with 30 bytes of lengths, 24 of numeric part and NUML-LEN 16, and a shorter entry
// with 16 numeric bytes. If bytes 16 to 23 are zero, the entry keeps its own two sizes; one
// nonzero byte there makes it take the long form.
PartSizes stored_sizes(RecordView record, RecordView entry) {
    PartSizes sizes = stored_sizes(record);
    const PartSizes stored = stored_sizes(entry);
    const Bytes long_items = slice(record.part(Part::numeric), stored.numeric);
    if (sizes.lens == long_form::lens_size && stored.lens < sizes.lens &&
        as_size(record[long_form::numl_len]) == stored.numeric &&
        std::ranges::all_of(long_items, [](uint8_t byte) { return byte == 0; })) {
        sizes.lens = stored.lens;
        sizes.numeric = stored.numeric;
    }
    return sizes;
}

bool has_sound_lengths(RecordView record) {
    return record.has(record_head::num_len) && record[record_head::num_len] >= 0 &&
           record[record_head::char_len] >= 0 && record[record_head::var_len] >= 0;
}

bool has_negative_item_length(RecordView record, int item_count) {
    for (int index = 0; index < item_count; ++index)
        if (record[item_number(index).length()] < 0) return true;
    return false;
}

// The offset of the item just past the last is the sum of all lengths: 4, 6 and 2 give 12.
size_t total_item_length(RecordView record, int item_count) { return record.offset_of(item_number(item_count)); }

// Goes upwards because an item's offset depends on the lengths before it. In a variable part of 10
// bytes, lengths 6 and 8 become 6 and 4.
void clip_item_lengths(RecordView record, int item_count) {
    for (int index = 0; index < item_count; ++index)
        record.set(item_number(index).length(), record.bytes(item_number(index)).size());
}

// Ids take two bytes each, so 9 bytes hold 4 and a count of 6 is lowered to 4.
void clip_id_count(RecordView record, Word count) {
    record.set(count, std::min(as_size(record[count]), record.part(Part::variable).size() / sizeof(int16_t)));
}

void store_parts(RecordView entry, RecordView record) {
    copy_bytes(item_length_words(entry), item_length_words(record));
    copy_parts(entry, record);
}

bool asks_for_whole_variable_part(RecordView record, int item_count) {
    for (int index = 0; index < item_count; ++index)
        if (record[item_number(index).length()] != 0) return false;
    return record[record_head::var_len] > 0;
}

void fill_record(RecordView record, RecordView entry, int item_count) {
    copy_part(record, entry, Part::numeric);
    copy_part(record, entry, Part::character);
    // Decided before any item is copied, since zero lengths would otherwise copy nothing.
    if (asks_for_whole_variable_part(record, item_count)) return fill_whole_variable_part(record, entry, item_count);
    for (int index = 0; index < item_count; ++index)
        copy_bytes(record.bytes(item_number(index)), entry.bytes(item_number(index)));
}

} // namespace wyn
