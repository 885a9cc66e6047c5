/*
 * Writes the raw bytes of each heap object, of the current panel's block and of each window's
 * entry to the debug dump, with a four-letter tag in front of each block.
 */
#include "core/panels/memory_dump.h"

#include "core/panels/current.h"
#include "core/trace/dump_file.h"
#include "core/window_table/window_table.h"

namespace wyn {
namespace {

void dump(std::string_view tag, ConstBytes bytes) {
    debug_dump_write(as_bytes(std::string{tag} + std::string{as_text(bytes)}));
}

// The entry's parts behind its length word.
std::vector<uint8_t> entry_of(const Window& window) {
    std::vector<uint8_t> entry(sizeof(int16_t));
    for (const Part part : {Part::lens, Part::numeric, Part::character, Part::variable})
        entry.insert(entry.end(), window.part(part).begin(), window.part(part).end());
    // Stored last, over the two bytes reserved at the front, so the length counts its own word
    // too.
    store<int16_t>(entry, 0, static_cast<int16_t>(entry.size()));
    return entry;
}

} // namespace

void dump_memory_blocks() {
    for (HeapObject object = next_object(); object; object = next_object(object)) dump("mblk", object.bytes());
    if (current.panel) dump("memp", current.panel.block().bytes());
    for (const Window& window : all_windows()) dump("winp", entry_of(window));
}

} // namespace wyn
