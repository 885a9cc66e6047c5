// The field order list of a panel: its fields by row and column. A field's FLD-NUM is its position there.
#pragma once

#include "core/panels/current.h"

namespace wyn {

// Refreshes FLD-NUM, which lags behind insertions and deletions.
void store_field_number(const Field& field = current.field);

// `previous_id` is that of the entry in front of the new field's in the fields area, 0 for none.
void insert_in_field_order(const Field& field, int previous_id);
void remove_from_field_order(const Field& field);

} // namespace wyn
