// The library's own way to a function code: no trace and no error report. Any level may include this.
#pragma once

#include "wyn/function_codes.h"
#include "wyn/record_buffer.h"
#include "wyn/return_codes.h"

namespace wyn {

// Stores the result in the record's first word, as the exported entry does, and answers it.
ReturnCode call_api_function(Function code, void* record);
inline ReturnCode call_api_function(Function code, const RecordBuffer& record) {
    return call_api_function(code, record.address());
}
// With a KX4-NAME-DEF, and with a record that is RET-CODE alone.
ReturnCode call_api_function(Function code, const Name& name);
ReturnCode call_api_function(Function code);

} // namespace wyn
