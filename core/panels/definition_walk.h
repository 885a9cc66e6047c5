// The GET-NEXT- functions. Each keeps one position in its area, whichever panel is current.
#pragma once

#include "core/panels/panel.h"

namespace wyn {

// The next entry of the current panel's area, or its first when the record's RET-CODE is -1. No record at the end.
RecordView next_definition(Area area, RecordView record);

void reset_definition_walks();

} // namespace wyn
