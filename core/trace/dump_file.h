// The memory dump file, wyn.dbg.
#pragma once

#include "wyn/bytes.h"

namespace wyn {

// Appends the bytes.
void debug_dump_write(ConstBytes bytes);

} // namespace wyn
