// Making the fields of a new repeat group: as many rows of them as fit into its rectangle.
#pragma once

#include "core/panels/panel.h"

namespace wyn {

// Also works out the group's VERT-VIS and PROG-LEN, and raises the panel's program length and count.
void build_occurrence_fields(const Repeat& repeat);

} // namespace wyn
