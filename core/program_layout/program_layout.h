// Giving the fields of the current panel their places in the program's data: PROG-OFF and PROG-NUM. Across a set
// of panels, fields of one name share a place.
#pragma once

#include "core/program_layout/layout_pools.h"

namespace wyn {

// Gives each data field the PROG-LEN that its format asks for.
void settle_data_lengths();

// Without pools nothing is shared. False when an offset went negative.
bool layout_program_offsets(int32_t start, LayoutPools* pools = nullptr);
void layout_program_numbers(int32_t start, LayoutPools* pools = nullptr);

// LAYOUT-PROGRAM-DATA: lays the current panel out behind the earlier panels of the set.
void auto_layout();
void end_layout_set();

} // namespace wyn
