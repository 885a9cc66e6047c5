// The directory that finds a field's entry by its id. image_editing.h keeps its slots right while entries move.
#pragma once

#include "core/panels/panel.h"

namespace wyn {

// May be above max_field_id.
int lowest_free_field_id(const Panel& panel);

// Points the id's slot at the entry. The directory grows to hold the slot.
void assign_field_slot(int id, const EntryPlace& entry);

// Points the slot of each entry's id at that entry; of two entries with one id the later wins.
void rebuild_field_directory(const Panel& panel);

// After the entry of that id has gone: when its slot is the last, drops it and the empty slots before it.
void trim_field_directory(const Panel& panel, int id);

} // namespace wyn
