// The converse through a container panel: one converse record serves the container and all its subpanels.
#pragma once

#include "wyn/record_view.h"
#include "wyn/return_codes.h"

namespace wyn {

ReturnCode converse_with_subpanels(RecordView record);

} // namespace wyn
