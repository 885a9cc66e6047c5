#include "core/fonts/table_record.h"

#include "core/panels/panel_image.h"

namespace wyn {
namespace {

// Whether the parts that the lens words claim lie inside the entry, and there is an id.
bool is_sound_entry(TableEntry& entry) {
    const RecordView view = RecordView::within(entry);
    const auto whole = [&](Part part, Word length) { return std::ssize(view.part(part)) == view[length]; };
    return view.has(record_head::var_len) && whole(Part::numeric, record_head::num_len) &&
           whole(Part::character, record_head::char_len) && whole(Part::variable, record_head::var_len) &&
           view.part(Part::numeric).size() >= sizeof(int16_t);
}

} // namespace

std::optional<std::vector<TableEntry>> split_table_record(ConstBytes record) {
    const size_t table_length = load<uint16_t>(record, 0);
    if (table_length < empty_table_size || table_length > record.size()) return std::nullopt;

    const ConstBytes area = record.subspan(empty_table_size, table_length - empty_table_size);
    std::vector<TableEntry> entries;
    size_t walked = 0;
    for (const size_t offset : AreaWalk{area}) {
        const ConstBytes bytes = slice(area, offset, as_size(load<int16_t>(area, offset)));
        if (!is_sound_entry(entries.emplace_back(bytes.begin(), bytes.end()))) return std::nullopt;
        walked = offset + bytes.size();
    }
    if (walked != area.size()) return std::nullopt;
    return entries;
}

std::vector<uint8_t> join_table_record(const std::vector<TableEntry>& entries) {
    std::vector<uint8_t> record(empty_table_size);
    for (const TableEntry& entry : entries) record.insert(record.end(), entry.begin(), entry.end());
    store<uint16_t>(record, 0, static_cast<uint16_t>(record.size()));
    return record;
}

TableEntry make_table_entry(PartSizes sizes, RecordView definition) {
    TableEntry entry(sizes.entry_length());
    size_t offset = 0;
    for (const size_t length : {entry.size(), sizes.lens, sizes.numeric, sizes.character, sizes.variable}) {
        store<int16_t>(entry, offset, static_cast<int16_t>(length));
        offset += sizeof(int16_t);
    }
    copy_parts(RecordView::within(entry), definition);
    return entry;
}

PartSizes entry_part_sizes(RecordView definition) {
    return {record_head::part_lengths_size, definition.part(Part::numeric).size(),
            definition.part(Part::character).size(), round_up_even(definition.part(Part::variable).size())};
}

} // namespace wyn
