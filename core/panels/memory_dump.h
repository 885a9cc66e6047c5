// The raw contents of the library's objects, for a developer who asks GET-VERSION for "DUMPMEM".
#pragma once

namespace wyn {

void dump_memory_blocks();

} // namespace wyn
