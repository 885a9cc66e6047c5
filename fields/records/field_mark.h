// How the text painters learn that the field in hand carries the mark of MARK-FIELD.
#pragma once

#include "core/panels/item_store.h"

namespace wyn {

// Set only while the marked field is being drawn.
inline std::optional<MarkRange> mark_field_range;

} // namespace wyn
