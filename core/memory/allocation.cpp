#include "core/memory/allocation.h"

#include "core/trace/application_hooks.h"

#include <windows.h>

namespace wyn {

MemoryBlock allocate_or_abort(size_t count, size_t size) {
    if (count == 0 || size == 0) return nullptr;
    const HGLOBAL memory = count <= SIZE_MAX / size ? GlobalAlloc(GMEM_MOVEABLE, count * size) : nullptr;
    if (memory == nullptr) abort_for_lack_of_memory();
    return MemoryBlock{static_cast<uint8_t*>(GlobalLock(memory))};
}

void release_memory(uint8_t* block) {
    const HGLOBAL memory = GlobalHandle(block);
#ifdef WYN_CHECKED
    // Whoever kept a pointer into a block that has moved reads nonsense at once, not only on a bad day.
    constexpr uint8_t poison = 0xDD;
    fill_bytes({block, GlobalSize(memory)}, poison);
#endif
    GlobalUnlock(memory);
    GlobalFree(memory);
}

void abort_for_lack_of_memory() {
    error_message_box("$Abort?", "$malloc failed");
    // The answer was No, but there is no memory to go on with.
    ExitProcess(1);
}

} // namespace wyn
