#include "fields/records/field_directory.h"

#include "core/panels/image_editing.h"

namespace wyn {
namespace {

constexpr size_t slot_size = sizeof(DirectorySlot);

size_t slot_offset(int id) { return static_cast<size_t>(id - 1) * slot_size; }

void write_slot(Bytes directory, int id, size_t entry_offset) {
    store<DirectorySlot>(directory, slot_offset(id), static_cast<DirectorySlot>(entry_offset + 1));
}

} // namespace

int lowest_free_field_id(const Panel& panel) {
    const Bytes directory = panel.area(Area::field_directory);
    int id = 1;
    for (const uint8_t *slot = directory.data(), *end = slot + directory.size(); slot < end; slot += slot_size, ++id)
        if ((slot[0] | slot[1] | slot[2] | slot[3]) == 0) break;
    return id;
}

void assign_field_slot(int id, const EntryPlace& entry) {
    const size_t length = entry.panel.area(Area::field_directory).size();
    const size_t needed = slot_offset(id) + slot_size;
    if (needed > length) resize_area(entry.panel, Area::field_directory, length, needed - length);
    write_slot(entry.panel.area(Area::field_directory), id, entry.offset);
}

void rebuild_field_directory(const Panel& panel) {
    const Bytes entries = panel.area(Area::fields);
    const Bytes directory = panel.area(Area::field_directory);
    for (const size_t offset : AreaWalk{entries})
        if (const int id = trusted_word(trusted_numeric_part(entries.data() + offset)); id > 0)
            write_slot(directory, id, offset);
}

void trim_field_directory(const Panel& panel, int id) {
    const Bytes directory = panel.area(Area::field_directory);
    if (slot_offset(id) + slot_size != directory.size()) return;
    size_t length = directory.size();
    while (length > 0 && load<DirectorySlot>(directory, length - slot_size) == 0) length -= slot_size;
    resize_area(panel, Area::field_directory, length, -static_cast<ptrdiff_t>(directory.size() - length));
}

} // namespace wyn
