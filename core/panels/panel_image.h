// A PanelImage is a panel exactly as its panel-file record stores it: a header of lengths, then eight areas.
#pragma once

#include "wyn/bytes.h"

namespace wyn {

enum class Area : uint8_t { definition, statics, fields, field_directory, field_order, tab_order, repeats, groups };

// The entry (its length word included) that begins at the offset; empty when there is none.
Bytes entry_at(Bytes area, size_t offset);

} // namespace wyn
