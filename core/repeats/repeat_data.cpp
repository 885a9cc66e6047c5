/*
 * Finds the bytes or the stored text behind an occurrence, and converts between displacements and
 * scroll percentages. PROG-NUM picks a group's entry in two parallel arrays of the panel's
 * runtime, one for its slot and one for its items. A group without a slot reads the panel's field
 * data directly. With long counters, VERT-DISP counts from a movable base, so the place in the
 * whole table is the sum of both.
 */
#include "core/repeats/repeat_data.h"

#include "core/repeats/repeat_groups.h"
#include "core/repeats/stored_values.h"
#include "fields/records/field_queries.h"
#include "fields/records/program_data.h"
#include "wyn/records/field_def.h"
#include "wyn/records/repeat_def.h"

namespace wyn {
namespace {

std::optional<size_t> slot_index(const Repeat& repeat) {
    const int number = repeat[repeat_def::prog_num];
    // PROG-NUM counts from 1, so number 1 gives index 0. A number outside the slots counts as
    // having none.
    if (number < 1 || number > repeat_slot_count) return std::nullopt;
    return number - 1;
}

Bytes value_in_block(const Field& field, const Repeat& repeat, int64_t offset) {
    // The caller must have made sure that the group has a slot, as repeat_value_at does.
    const RepeatExtensionSlot& slot = *slot_of(repeat);
    const size_t length = as_size(field[field_def::prog_len]);
    // A block of its own starts at the group's first byte: with a program offset of 200, offset
    // 230 is byte 30 of the block. The panel's area takes the offset unreduced.
    const int64_t in_block = offset - slot.program_offset;
    switch (slot.field_data.source) {
    case BlockSource::own: return slot.field_data.own.at(in_block, length);
    case BlockSource::panel_area: return repeat.panel().runtime().field_data.at(offset, length);
    case BlockSource::no_data: return {};
    case BlockSource::none: break;
    }
    // With no block source, the rows read from the text file are the only place left to look.
    std::optional<RepeatFileRows>& file = items_of(repeat)->file;
    if (!file) return {};
    return ProgramArea{as_writable_bytes(file->rows).data(), file->rows.size()}.at(in_block, length);
}

// A program may displace a group past its last page, and what lies behind the table are other fields' bytes.
// The first page is always there, however few of its rows are in use.
bool lies_in_table(const Repeat& repeat, int index) {
    // With VERT-OCC 2, VERT-VIS 5 and HOR-OCC 3, the indexes 0 to 14 are accepted.
    const int rows = std::max(repeat[repeat_def::vert_occ], repeat[repeat_def::vert_vis]);
    return index >= 0 && index < rows * repeat[repeat_def::hor_occ];
}

// Of the program's whole table: how far the group can be displaced, and what its displacement 0 stands for. The
// length is negative for a table that is shorter than the group's visible rows.
struct ScrollRange {
    int64_t base = 0;
    int64_t length = 0;
};

ScrollRange scroll_range(const Repeat& repeat) {
    const LongCounters* counters = long_counters_of(repeat);
    const LongCounters whole = counters != nullptr ? *counters : LongCounters{0, repeat[repeat_def::vert_occ]};
    // A total of 100 rows with 10 visible and 3 columns gives a length of 270 occurrences.
    return {whole.base, (whole.total - repeat[repeat_def::vert_vis]) * repeat[repeat_def::hor_occ]};
}

} // namespace

RepeatExtensionSlot* slot_of(const Repeat& repeat) {
    const std::optional<size_t> index = slot_index(repeat);
    return index ? &repeat.panel().runtime().repeat_slots[*index] : nullptr;
}

RepeatItems* items_of(const Repeat& repeat) {
    const std::optional<size_t> index = slot_index(repeat);
    return index ? &repeat.panel().runtime().items.repeats[*index] : nullptr;
}

LongCounters* long_counters_of(const Repeat& repeat) {
    RepeatItems* items = items_of(repeat);
    return items != nullptr && items->counters ? &*items->counters : nullptr;
}

bool take_repeat_slot(const Repeat& repeat) {
    std::array<Repeat, repeat_slot_count> holders;
    for (const Repeat& other : repeat.panel().repeats())
        if (const std::optional<size_t> index = slot_index(other)) holders[*index] = other;
    auto chosen = std::ranges::find_if(holders, [](const Repeat& holder) { return !holder; });
    // With no free slot, each holder is a group that names its slot, so slot_of cannot give null
    // here.
    if (chosen == holders.end())
        chosen = std::ranges::find_if(holders, [](const Repeat& holder) { return slot_of(holder)->block_occs == 0; });
    if (chosen == holders.end()) return false;

    // The former holder gives up the number before the new group takes it, or both would name the
    // same slot.
    chosen->set(repeat_def::prog_num, 0);
    repeat.set(repeat_def::prog_num, chosen - holders.begin() + 1);
    const Field first = first_base_field(repeat);
    *slot_of(repeat) = {};
    // The first base field's offset is what value_in_block later subtracts, so it is stored along
    // with the fresh slot.
    slot_of(repeat)->program_offset = field_program_offset(first);
    slot_of(repeat)->program_number = field_program_number(first);
    *items_of(repeat) = {};
    return true;
}

Bytes repeat_value_at(const Field& field, const Repeat& repeat, int displacement) {
    const int64_t offset = field_program_offset(field);
    const int64_t occurrence_length = repeat[repeat_def::prog_len];
    const RepeatExtensionSlot* slot = slot_of(repeat);
    // Counted from 0 over the whole table: at displacement 6, the third visible occurrence has
    // index 8.
    const int index = displacement + visible_occurrence(field) - 1;
    if (slot == nullptr) {
        if (!lies_in_table(repeat, index)) return {};
        const ProgramArea& area = repeat.panel().runtime().field_data;
        return area.at(offset + displacement * occurrence_length, as_size(field[field_def::prog_len]));
    }
    if (!slot->holds(index)) return {};
    // The field's offset already includes its place on the page, so only the distance from the
    // block's start is added. With the block at 20, displacement 23 and 40 bytes an occurrence,
    // that is 120 bytes.
    return value_in_block(field, repeat, offset + (displacement - slot->block_disp) * occurrence_length);
}

std::string repeat_stored_value(const Field& field) {
    const Repeat repeat = repeat_of(field);
    const std::vector<int> ids = repeat_base_ids(repeat);
    const auto column = std::ranges::find(ids, base_field_id(field));
    // A file-backed group's definition holds a file name where others hold values.
    if (column == ids.end() || is_file_backed(repeat)) return {};
    const size_t row = as_size(visible_occurrence(field) + repeat[repeat_def::vert_disp] - 1);
    return std::string{StoredValues{repeat}.value(column - ids.begin(), row)};
}

bool block_outside_display(const Repeat& repeat) {
    const RepeatExtensionSlot* slot = slot_of(repeat);
    if (slot == nullptr) return false;
    const int first = repeat[repeat_def::vert_disp];
    const int shown =
        std::min(repeat[repeat_def::vert_vis], repeat[repeat_def::vert_occ]) * repeat[repeat_def::hor_occ];
    // The block must cover the whole page: one of 20 occurrences from 10 on serves a page of 5 at
    // displacements 10 to 25.
    return slot->block_disp == no_block || first < slot->block_disp ||
           slot->block_disp + slot->block_occs < first + shown;
}

// A table shorter than its rows that the program has displaced keeps its thumb at the top.
int repeat_scroll_percent(const Repeat& repeat, int displacement) {
    const ScrollRange range = scroll_range(repeat);
    // A table that exactly fills its visible rows has length 0, which must not become the divisor.
    const int64_t divisor = range.length == 0 ? 1 : range.length;
    return static_cast<int>(std::clamp<int64_t>((displacement + range.base) * 100 / divisor, 0, 100));
}

int displacement_from_percent(const Repeat& repeat, int percent) {
    const ScrollRange range = scroll_range(repeat);
    // For a length of 1000, 50 percent is place 500. From base 300 that is displacement 200,
    // returned if the group can reach it. From base 600 it would be -100, so 500 becomes the base
    // and the answer is 0.
    const int64_t wanted = percent * std::max<int64_t>(range.length, 0) / 100;
    const int64_t displacement = wanted - range.base;
    if (long_counters_of(repeat) == nullptr || (displacement >= 0 && displacement <= last_displacement(repeat)))
        return static_cast<int>(displacement);
    count_occurrences_from(repeat, wanted);
    // The block's displacement was counted from the old base and would now point at other rows.
    slot_of(repeat)->block_disp = no_block;
    return 0;
}

void count_occurrences_from(const Repeat& repeat, int64_t base) {
    // The group must have long counters, as the pointer is not checked.
    LongCounters& counters = *long_counters_of(repeat);
    counters.base = base;
    // Without a positive total there is nothing to count from, and VERT-OCC stays as it is.
    if (counters.total > 0) repeat.set(repeat_def::vert_occ, rows_behind_base(counters));
}

int64_t occurrences_scrolled_off(const Repeat& repeat) {
    return scroll_range(repeat).base + repeat[repeat_def::vert_disp];
}

int rows_behind_base(const LongCounters& counters) {
    // A total of 50000 with base 30000 gives 20000 rows; with base 10000 it gives 32000, the
    // limit, and a base past the end gives 0.
    return static_cast<int>(std::clamp<int64_t>(counters.total - counters.base, 0, most_repeat_rows));
}

} // namespace wyn
