// Records for the Windows stock fonts, which have the ids -3 to -8.
#pragma once

#include "core/fonts/font_record.h"

namespace wyn {

// Built on first use; no record for any other id.
FontRecord stock_font_record(int id);
void release_stock_font_records();

} // namespace wyn
