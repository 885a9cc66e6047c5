// Where a repeat group's occurrences come from: the program's blocks (SET-REPEAT-EXT), a text file, or values
// stored in its definition.
#pragma once

#include "core/panels/current.h"

#include <string>

namespace wyn {

// The most that VERT-OCC is made to count.
inline constexpr int most_repeat_rows = 32000;

// Null for a group that has no slot.
RepeatExtensionSlot* slot_of(const Repeat& repeat);
RepeatItems* items_of(const Repeat& repeat);
LongCounters* long_counters_of(const Repeat& repeat);
// A slot that no group names, else one whose block is empty. False when there is neither.
bool take_repeat_slot(const Repeat& repeat);

// VERT-DISP as a place in the program's whole table, which long counters reach further into.
int64_t occurrences_scrolled_off(const Repeat& repeat);
// What VERT-OCC is for a group with these counters.
int rows_behind_base(const LongCounters& counters);
// Gives a group with long counters another base.
void count_occurrences_from(const Repeat& repeat, int64_t base);

// The bytes of a field's value at a displacement of its group, which need not be the one on the screen; empty
// when the program has not supplied them.
Bytes repeat_value_at(const Field& field, const Repeat& repeat, int displacement);
// The value that the group's definition holds for the occurrence that the field shows.
std::string repeat_stored_value(const Field& field);

bool block_outside_display(const Repeat& repeat);
int repeat_scroll_percent(const Repeat& repeat, int displacement);
// A place that long counters cannot reach from their base becomes the new base, and the group is left without a block.
int displacement_from_percent(const Repeat& repeat, int percent);

bool is_file_backed(const Repeat& repeat);
// Reads the rows at the current group's VERT-DISP, which it may lower.
void load_repeat_file_rows();
// The next load reads the file afresh.
void forget_repeat_file_rows(const Repeat& repeat);
void close_repeat_data_file();

} // namespace wyn
