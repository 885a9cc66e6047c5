// Panels, menus and program records begin alike in the object heap: with their owner, name and kind.
#pragma once

#include "core/memory/object_heap.h"
#include "wyn/record_view.h"

#include <vector>

namespace wyn {

enum class ObjectKind : int16_t { panel = 0, menu = -1, program_record = -3 };

namespace object_head {
inline constexpr Word owner{Part::fixed, 4}; // a window id
inline constexpr NameItem name{Part::fixed, 6};
inline constexpr Value<ObjectKind> kind{Part::fixed, 14};
inline constexpr size_t size = 16;
} // namespace object_head

inline constexpr int any_window = 0;

inline RecordView head_of(const HeapObject& object) {
    return RecordView::plain(slice(object.bytes(), 0, object_head::size));
}
// What follows the head: for a menu or a program record, its stored record.
inline Bytes body_of(const HeapObject& object) { return slice(object.bytes(), object_head::size); }
inline bool is_kind(const HeapObject& object, ObjectKind kind) {
    return object && head_of(object)[object_head::kind] == kind;
}

// With a zeroed body; false when the heap is full.
HeapObject alloc_named_object(ObjectKind kind, int owner, Name name, size_t body_size);

// The window's panel or menu of that name. With `any_window` it is any window's, or failing that a program record.
HeapObject find_loaded_object(Name name, int window_id);
// The same for the current window, or for any window when none is current.
HeapObject find_loaded_panel(Name name);

// The window's panels and menus in heap order.
std::vector<HeapObject> objects_of_window(int window_id);

} // namespace wyn
