// Where a repeat group's occurrences come from: the program's blocks (SET-REPEAT-EXT), a text file, or values
// stored in its definition.
#pragma once

#include "core/panels/current.h"
#include "wyn/return_codes.h"

#include <string>

namespace wyn {

// Null for a group that has no slot.
RepeatExtensionSlot* slot_of(const Repeat& repeat);
RepeatItems* items_of(const Repeat& repeat);

// The bytes of a field's value at a displacement of its group, which need not be the one on the screen; empty
// when the program has not supplied them.
Bytes repeat_value_at(const Field& field, const Repeat& repeat, int displacement);
// The value that the group's definition holds for the occurrence that the field shows.
std::string repeat_stored_value(const Field& field);

bool block_outside_display(const Repeat& repeat);
int repeat_scroll_percent(const Repeat& repeat, int displacement);
int displacement_from_percent(const Repeat& repeat, int percent);

bool is_file_backed(const Repeat& repeat);
// Reads the rows at the current group's VERT-DISP, which it may lower.
void load_repeat_file_rows();
void close_repeat_data_file();

} // namespace wyn
