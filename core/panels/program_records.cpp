/*
 * Copies panel and menu records out of the calling program's memory into heap objects, where
 * load_panel can find them by name. set_record sends the two font table keys elsewhere, then steps
 * through the list to the wanted language, and every read of the list is first limited to memory
 * that can be read.
 */
#include "core/panels/program_records.h"

#include "core/fonts/definition_table.h"
#include "core/fonts/fonts_file.h"
#include "core/panels/object_head.h"
#include "core/panels/panel_image.h"

#include <windows.h>

namespace wyn {
namespace {

// Stands in place of a window id, so objects_of_window can gather the records.
constexpr int program_record_owner = -3;
constexpr uint8_t end_of_list = 0xFF;
constexpr size_t item_trailer_size = 2;

// The record's own lengths are all we know of its size. Damaged ones must not lead us off the caller's memory.
ConstBytes readable_bytes(const uint8_t* start, size_t wanted) {
    // Each pass extends the length to the end of one memory region and stops at the first that is
    // uncommitted, guarded or without access. If 5000 bytes are wanted and 1000 remain before such
    // a region, 1000 are returned.
    size_t length = 0;
    MEMORY_BASIC_INFORMATION region;
    while (length < wanted && VirtualQuery(start + length, &region, sizeof region) != 0) {
        if (region.State != MEM_COMMIT || (region.Protect & (PAGE_NOACCESS | PAGE_GUARD)) != 0) break;
        length = static_cast<const uint8_t*>(region.BaseAddress) + region.RegionSize - start;
    }
    return {start, std::min(length, wanted)};
}

struct Item {
    Name name;
    ConstBytes record; // empty: the list has ended, or is damaged
};

// Enough is read for the largest header first, because the record's size comes from that header.
Item item_at(const uint8_t* start) {
    const ConstBytes beginning =
        readable_bytes(start, Name::size + image_header::size(image_header::current_word_count));
    if (beginning.size() < Name::size || beginning[0] == end_of_list) return {};
    const size_t length = record_image_size(slice(beginning, Name::size));
    const ConstBytes record = readable_bytes(start + Name::size, length);
    return {load<Name>(beginning, 0), record.size() == length ? record : ConstBytes{}};
}

// Language 0 is the first item and language 2 is two steps on. A list that ends sooner gives the
// first item.
Item item_of_language(const Item& first, int language) {
    Item item = first;
    for (int position = 0; position < language && !item.record.empty(); ++position)
        item = item_at(item.record.data() + item.record.size() + item_trailer_size);
    return item.record.empty() ? first : item;
}

ReturnCode set_table_record(DefinitionTable table, const uint8_t* record) {
    // The length counts from the start of the record, so it includes its own two bytes.
    const size_t length = load<uint16_t>(readable_bytes(record, sizeof(uint16_t)), 0);
    return replace_font_table(table, readable_bytes(record, length)) ? rc::ok : rc::not_found;
}

bool is_installed(Name name) {
    return std::ranges::any_of(objects_of_window(program_record_owner),
                               [&](const HeapObject& record) { return head_of(record)[object_head::name] == name; });
}

} // namespace

ReturnCode set_record(const uint8_t* items, int language) {
    const auto name = load<Name>(readable_bytes(items, Name::size), 0);
    if (name == font_table_key) return set_table_record(DefinitionTable::fonts, items + Name::size);
    if (name == colour_table_key) return set_table_record(DefinitionTable::colours, items + Name::size);
    // A second call for an installed name keeps the first object.
    if (is_installed(name)) return rc::ok;

    const Item item = item_of_language(item_at(items), language);
    if (item.record.empty()) return rc::not_found;
    const HeapObject object =
        alloc_named_object(ObjectKind::program_record, program_record_owner, item.name, item.record.size());
    if (!object) return rc::no_memory;
    copy_bytes(body_of(object), item.record);
    return rc::ok;
}

void release_record_panels() {
    for (const HeapObject& record : objects_of_window(program_record_owner)) free_object(record);
}

} // namespace wyn
