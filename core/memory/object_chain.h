// The object chain: one block of 64 KiB in which a few small objects lie end to end. An object's bytes move
// whenever one in front of it grows or shrinks.
#pragma once

#include "wyn/bytes.h"

namespace wyn {

enum class ChainObject : int16_t { window_table = -1, font_tables = -2 };

// The object's data, without its head. The first use creates the chain.
Bytes chain_data(ChainObject object);
// Adds zero bytes at the object's end. Closes the application when the block has no room for them.
void chain_grow_object(ChainObject object, size_t count);
void chain_shrink_object(ChainObject object, size_t count);
// Grows or shrinks the object so that zero bytes open (count > 0) at the position of its data, or the
// bytes before the position close.
void chain_resize_at(ChainObject object, size_t position, ptrdiff_t count);
void chain_free();

} // namespace wyn
