/*
 * Keeps two tables in one block that the first access creates. An object is found by walking the
 * lengths from offset 0, anew at each call, since a resize in front of it changes its place.
 * Growing and shrinking both go through chain_resize_at, which moves bytes and then corrects the
 * length word that the walk depends on.
 */
#include "core/memory/object_chain.h"

#include "core/memory/allocation.h"
#include "core/memory/gap.h"
#include "core/trace/application_hooks.h"

namespace wyn {
namespace {

// An object is a u16 length that counts its head, an i16 id, and its data. A length of 0 ends the chain.
constexpr size_t capacity = 65536;
constexpr size_t head_size = 4;
constexpr size_t id_offset = 2;
constexpr size_t end_marker_size = 2;

MemoryBlock chain_block;

// The chain starts with its two objects empty; everything behind them is zero.
void chain_create() {
    chain_block = allocate_or_abort(1, capacity);
    const Bytes block{chain_block.get(), capacity};
    fill_bytes(block, 0);
    // A new chain has window_table at 0, font_tables at 4 and the zero length that ends it at 8.
    size_t offset = 0;
    for (const ChainObject object : {ChainObject::window_table, ChainObject::font_tables}) {
        store<uint16_t>(block, offset, head_size);
        store<ChainObject>(block, offset + id_offset, object);
        offset += head_size;
    }
}

Bytes chain() {
    if (!chain_block) chain_create();
    return {chain_block.get(), capacity};
}

size_t length_at(size_t offset) { return load<uint16_t>(chain(), offset); }

// Expects the id to be in the chain: at the end marker a length of 0 would keep the walk in place.
size_t offset_of(ChainObject object) {
    size_t offset = 0;
    while (load<ChainObject>(chain(), offset + id_offset) != object) offset += length_at(offset);
    return offset;
}

size_t chain_length() {
    size_t offset = 0;
    while (length_at(offset) != 0) offset += length_at(offset);
    return offset;
}

} // namespace

Bytes chain_data(ChainObject object) {
    const size_t offset = offset_of(object);
    return chain().subspan(offset + head_size, length_at(offset) - head_size);
}

void chain_resize_at(ChainObject object, size_t position, ptrdiff_t count) {
    const size_t used = chain_length() + as_size(count);
    // At most 65534 bytes may be in use, which leaves two for the end marker and keeps an object's
    // length within its u16.
    if (used + end_marker_size > capacity) {
        error_message_box("object length will exceed 64k", "Fatal memory error");
        close_application();
    }
    const size_t offset = offset_of(object);
    // A position beyond the data means its end.
    position = std::min(position, chain_data(object).size());
    count = std::max(count, -static_cast<ptrdiff_t>(position));
    object_move_gap(chain().first(used), offset + head_size + position, count);
    store<uint16_t>(chain(), offset, static_cast<uint16_t>(static_cast<ptrdiff_t>(length_at(offset)) + count));
}

void chain_grow_object(ChainObject object, size_t count) {
    chain_resize_at(object, to_the_end, static_cast<ptrdiff_t>(count));
}

void chain_shrink_object(ChainObject object, size_t count) {
    chain_resize_at(object, to_the_end, -static_cast<ptrdiff_t>(count));
}

void chain_free() { chain_block.reset(); }

} // namespace wyn
