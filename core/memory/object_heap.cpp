/*
 * Keeps the objects in a vector sorted by serial number, which is both their age and the key that
 * leads from a handle to its slot. All handles to an object share one cell. A resize writes the
 * new byte range into that cell, so the handles follow the move; freeing empties it, so they all
 * test false. Walking the heap goes from serial to serial and needs no iterator that a change
 * could spoil.
 */
#include "core/memory/object_heap.h"

#include "core/memory/allocation.h"
#include "core/memory/gap.h"
#include "core/memory/object_chain.h"

#include <vector>

namespace wyn {
namespace {

constexpr size_t slot_count = 500;
// An object of this size has room to grow, or building a large panel would copy it for every field. A smaller one
// always moves, so that the checked build's poison finds the pointers that outlive a growth.
constexpr size_t large_object_size = 16 * 1024;

struct Slot {
    HeapObject object;
    MemoryBlock memory;
    // The bytes allocated; more than the object's size only for a large object.
    size_t capacity = 0;
};

struct ObjectHeap {
    std::vector<Slot> slots; // oldest first
    uint64_t objects_made = 0;
};

ObjectHeap heap;

// The first slot whose object is not older than the serial number.
auto slot_from(uint64_t serial) {
    // The binary search needs sorted slots, so whoever gives out a new serial must also put the
    // slot last.
    return std::ranges::lower_bound(heap.slots, serial, {},
                                    [](const Slot& slot) { return slot.object.cell()->serial; });
}

void set_size(Slot& slot, size_t size) {
    // The size word itself needs 4 bytes, so no object gets smaller than that.
    size = std::max(size, sizeof(int32_t));
    const size_t kept = std::min(size, slot.object.bytes().size());
    const bool is_large = size >= large_object_size;
    if (!is_large || size > slot.capacity) {
        // A new object gets just its size. One of 20000 bytes that grows to 20010 gets 30015, and
        // later growth up to there copies nothing.
        const size_t capacity = is_large && kept > 0 ? size + size / 2 : size;
        MemoryBlock memory = allocate_or_abort(1, capacity);
        // The old block is still owned by the slot here; the assignment below releases it.
        copy_bytes({memory.get(), kept}, slot.object.bytes());
        slot.memory = std::move(memory);
        slot.capacity = capacity;
    }
    const Bytes bytes{slot.memory.get(), size};
    // Needed in a block that stays, too: an earlier shrink leaves old bytes in the spare room.
    fill_bytes(slice(bytes, kept), 0);
    store<int32_t>(bytes, 0, static_cast<int32_t>(size));
    slot.object.cell()->bytes = bytes;
}

void resize(const HeapObject& object, size_t size) {
    if (object) set_size(*slot_from(object.cell()->serial), size);
}

} // namespace

HeapObject alloc_object(size_t size) {
    if (heap.slots.size() == slot_count) return {};
    Slot slot{HeapObject{std::make_shared<HeapObject::Cell>()}, nullptr};
    slot.object.cell()->serial = ++heap.objects_made;
    set_size(slot, size);
    return heap.slots.emplace_back(std::move(slot)).object;
}

void grow_object(const HeapObject& object, size_t count) { resize(object, object.bytes().size() + count); }

void shrink_object(const HeapObject& object, size_t count) {
    const size_t size = object.bytes().size();
    resize(object, size - std::min(count, size));
}

void move_in_object(const HeapObject& object, size_t position, ptrdiff_t count) {
    object_move_gap(object.bytes(), position, count);
}

void move_object_to_end(const HeapObject& object) {
    if (!object) return;
    const auto slot = slot_from(object.cell()->serial);
    std::rotate(slot, slot + 1, heap.slots.end());
    object.cell()->serial = ++heap.objects_made;
}

void free_object(const HeapObject& object) {
    if (!object) return;
    const auto slot = slot_from(object.cell()->serial);
    // The slot leaves the heap before the attachment is destroyed, so its destructor finds the
    // object already gone. The cell keeps its serial for next_object.
    const Slot freed = std::move(*slot);
    heap.slots.erase(slot);
    freed.object.cell()->bytes = {};
    freed.object.cell()->attachment.reset();
}

HeapObject next_object(const HeapObject& previous) {
    // Serials start at 1, so 0 finds the first object. With 3, 7 and 9 in use, the search after 3
    // asks for 4 and finds 7.
    const auto slot = slot_from(previous.cell() ? previous.cell()->serial + 1 : 0);
    return slot == heap.slots.end() ? HeapObject{} : slot->object;
}

void free_all_objects() {
    while (const HeapObject object = next_object()) free_object(object);
    chain_free();
}

} // namespace wyn
