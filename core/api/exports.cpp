#include "core/api/dispatcher.h"
#include "core/memory/allocation.h"
#include "wyn/entry.h"

#include <new>

int32_t wynd(const void* code, void* record) noexcept {
    int16_t function = 0;
    std::memcpy(&function, code, sizeof function); // a COBOL item need not be aligned
    try {
        return wyn::dispatch_call(function, record);
    } catch (const std::bad_alloc&) {
        wyn::abort_for_lack_of_memory();
    }
}

int32_t WYN(const void* code, void* record) noexcept {
    wynd(code, record);
    return 0;
}
