// Checked allocation: when memory runs out the user is told and the program ends.
#pragma once

#include "wyn/bytes.h"

#include <memory>

namespace wyn {

void release_memory(uint8_t* block);

struct ReleaseMemory {
    void operator()(uint8_t* block) const { release_memory(block); }
};
using MemoryBlock = std::unique_ptr<uint8_t[], ReleaseMemory>;

// Not zeroed. Never null for a request of at least one byte.
MemoryBlock allocate_or_abort(size_t count, size_t size);

// Also the answer to a std::bad_alloc that reaches an export or a window procedure.
[[noreturn]] void abort_for_lack_of_memory();

} // namespace wyn
