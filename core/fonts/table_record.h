// The records "fontsrec" and "colorrec": a length word, then entries, each a length word and a definition.
#pragma once

#include "core/panels/record_parts.h"
#include "wyn/records/color_def.h"
#include "wyn/records/font_def.h"

#include <optional>
#include <vector>

namespace wyn {

using TableEntry = std::vector<uint8_t>;

inline constexpr size_t empty_table_size = sizeof(uint16_t);
// Of a new entry, without its name.
inline constexpr PartSizes new_font_sizes{record_head::part_lengths_size, font_def::entry_num_len, 6};
inline constexpr PartSizes new_colour_sizes{record_head::part_lengths_size, color_def::entry_num_len, 24};

// None when a length in the record does not hold.
std::optional<std::vector<TableEntry>> split_table_record(ConstBytes record);
std::vector<uint8_t> join_table_record(const std::vector<TableEntry>& entries);

// An entry with parts of these sizes, holding as much of the definition as fits.
TableEntry make_table_entry(PartSizes sizes, RecordView definition);
// The sizes of a definition's parts, as an entry of a table would have them.
PartSizes entry_part_sizes(RecordView definition);

} // namespace wyn
