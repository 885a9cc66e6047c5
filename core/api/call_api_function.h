// The library's own way to a function code: no trace and no error report. Any level may include this.
#pragma once

#include "wyn/function_codes.h"
#include "wyn/return_codes.h"

namespace wyn {

// Stores the result in the record's first word, as the exported entry does, and answers it.
ReturnCode call_api_function(Function code, void* record);

} // namespace wyn
