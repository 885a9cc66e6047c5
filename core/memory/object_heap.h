// The object heap: at most 500 separately allocated objects (panels, menus, program records), kept in the
// order in which they were made. An object's bytes move whenever it grows or shrinks.
#pragma once

#include "wyn/bytes.h"

#include <memory>

namespace wyn {

// State that lives and dies with a heap object but is not among its bytes.
struct Attachment {
    virtual ~Attachment() = default;
};

// Names one object for as long as it lives, wherever its bytes move. Once the object is freed the handle
// tests false and has no bytes, so it may be held across anything that dispatches messages.
class HeapObject {
public:
    struct Cell {
        Bytes bytes;
        std::unique_ptr<Attachment> attachment;
        uint64_t serial = 0; // its place in the order of objects
    };

    HeapObject() = default;
    explicit HeapObject(std::shared_ptr<Cell> cell) : cell_{std::move(cell)} {}

    // The whole object, beginning with its i32 size.
    Bytes bytes() const { return cell_ ? cell_->bytes : Bytes{}; }
    explicit operator bool() const { return !bytes().empty(); }
    bool operator==(const HeapObject&) const = default;

    Cell* cell() const { return cell_.get(); }

private:
    std::shared_ptr<Cell> cell_;
};

// A zeroed object whose first i32 is its size; false when all slots are in use.
HeapObject alloc_object(size_t size);
// Adds zero bytes at the end, or drops bytes there. The object keeps its place among the others.
void grow_object(const HeapObject& object, size_t count);
void shrink_object(const HeapObject& object, size_t count);
// Opens (count > 0) zero bytes at the position, or closes bytes before it; the size stays.
void move_in_object(const HeapObject& object, size_t position, ptrdiff_t count);
// Puts the object behind all others, as if it had just been made.
void move_object_to_end(const HeapObject& object);
void free_object(const HeapObject& object);
// The first object (given none) or the one after the given one, even if that was freed; false at the end.
HeapObject next_object(const HeapObject& previous = {});
// END-SESSION's part: frees every heap object and the object chain.
void free_all_objects();

} // namespace wyn
