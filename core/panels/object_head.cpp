/*
 * Allocates heap objects that begin with an owner, a name and a kind, and finds them again by
 * walking the heap from its first object. No index is kept, so each lookup reads the heads one by
 * one.
 */
#include "core/panels/object_head.h"

#include "core/panels/current.h"
#include "wyn/records/window_def.h"

namespace wyn {

HeapObject alloc_named_object(ObjectKind kind, int owner, Name name, size_t body_size) {
    HeapObject object = alloc_object(object_head::size + body_size);
    const RecordView head = head_of(object);
    head.set(object_head::owner, owner);
    head.set(object_head::name, name);
    head.set(object_head::kind, kind);
    return object;
}

HeapObject find_loaded_object(Name name, int window_id) {
    HeapObject program_record;
    for (HeapObject object = next_object(); object; object = next_object(object)) {
        const Bytes head = object.bytes();
        if (window_id != any_window && load<int16_t>(head, object_head::owner.offset) != window_id) continue;
        if (load<Name>(head, object_head::name.offset) != name) continue;
        if (!is_kind(object, ObjectKind::program_record)) return object;
        // Only remembered, because a panel or menu further on in the heap goes first. Of several
        // matching program records the last one is the answer.
        program_record = object;
    }
    return program_record;
}

// With no current window the id reads as 0, which is any_window.
HeapObject find_loaded_panel(Name name) { return find_loaded_object(name, current.window[window_def::window_id]); }

std::vector<HeapObject> objects_of_window(int window_id) {
    std::vector<HeapObject> objects;
    for (HeapObject object = next_object(); object; object = next_object(object))
        if (head_of(object)[object_head::owner] == window_id) objects.push_back(object);
    return objects;
}

} // namespace wyn
