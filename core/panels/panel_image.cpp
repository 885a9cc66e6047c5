#include "core/panels/panel_image.h"

namespace wyn {

Bytes entry_at(Bytes area, size_t offset) { return slice(area, offset, as_size(load<int16_t>(area, offset))); }

} // namespace wyn
