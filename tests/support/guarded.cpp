/*
 * Reserves one page more than it commits and puts the copy at the very end of the committed part.
 */
#include "tests/support/guarded.h"

#include <windows.h>

namespace wyn::test {

Guarded::Guarded(ConstBytes content) {
    constexpr size_t page = 4096;
    // For 100 bytes this is 4096 and the copy starts at offset 3996; for 4096 it is 8192, and
    // empty content still gets a page.
    const size_t usable = (content.size() / page + 1) * page;
    pages_ = static_cast<uint8_t*>(VirtualAlloc(nullptr, usable + page, MEM_RESERVE, PAGE_NOACCESS));
    VirtualAlloc(pages_, usable, MEM_COMMIT, PAGE_READWRITE);
    bytes_ = {pages_ + usable - content.size(), content.size()};
    copy_bytes(bytes_, content);
}

Guarded::~Guarded() { VirtualFree(pages_, 0, MEM_RELEASE); }

} // namespace wyn::test
