// SET-PROPERTY and GET-PROPERTY: any bytes of a definition, addressed by object, part and offset.
#pragma once

#include "wyn/record_view.h"
#include "wyn/return_codes.h"

namespace wyn {

ReturnCode set_property(RecordView property);
ReturnCode get_property(RecordView property);

} // namespace wyn
