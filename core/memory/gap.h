// Making and closing room inside a block of bytes.
#pragma once

#include "wyn/bytes.h"

namespace wyn {

// Moves the bytes from the position on by `count`. A positive count opens zero bytes at the position and loses
// those pushed past the end; a negative one closes bytes before the position and zeroes the end.
void object_move_gap(Bytes object, size_t position, ptrdiff_t count);

} // namespace wyn
