/*
 * Shifts the tail of a byte block within its fixed size.
 */
#include "core/memory/gap.h"

namespace wyn {

void object_move_gap(Bytes object, size_t position, ptrdiff_t count) {
    if (position > object.size()) return;
    if (count >= 0) {
        const size_t opened = as_size(count);
        copy_bytes(slice(object, position + opened), slice(object, position));
        fill_bytes(slice(object, position, opened), 0);
    } else {
        // No more can close than lies in front: a count of -10 at position 4 closes 4 bytes.
        const size_t closed = std::min(as_size(-count), position);
        copy_bytes(slice(object, position - closed), slice(object, position));
        fill_bytes(object.last(closed), 0);
    }
}

} // namespace wyn
