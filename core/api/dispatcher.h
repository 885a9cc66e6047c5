// Every call of a program comes through here: the code is checked, its handler run, the result stored in
// the record, a failure reported, and the trace written around it all.
#pragma once

#include "wyn/return_codes.h"

namespace wyn {

ReturnCode dispatch_call(int16_t code, void* record);

} // namespace wyn
