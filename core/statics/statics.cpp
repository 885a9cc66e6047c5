/*
 * Finds, stores, reads and deletes the statics of the current panel. A record names its static by
 * id or, with id 0, by the cell where it begins. set_static_def first adds an entry or makes room
 * in the existing one; either way the entry becomes current, and the record's parts are then
 * copied into it. Entries are kept in order of row and column, so a static that changes its cell
 * also moves within the area.
 */
#include "core/statics/statics.h"

#include "core/panels/current.h"
#include "core/panels/definition_walk.h"
#include "core/panels/editor_hooks.h"
#include "core/panels/image_editing.h"
#include "core/panels/screen_hooks.h"
#include "wyn/records/static_def.h"
#include "wyn/records/window_def.h"

namespace wyn {
namespace {

constexpr int item_count = variable_item_count(Area::statics);

bool window_is_displayed() { return current.window[window_def::paint_sw] == PaintState::displayed; }

Static look_up_static(int id, int row, int col) {
    const Bytes entries = current.panel.area(Area::statics);
    for (const size_t offset : AreaWalk{entries}) {
        const uint8_t* const numeric = trusted_numeric_part(entries.data() + offset);
        const auto word = [&](Word item) { return trusted_word(numeric + item.offset); };
        // Only the bits of id_mask are compared, so a difference in the stored id's other bits
        // does not matter. With an id, the row and column are ignored.
        const bool matches = id != 0 ? ((word(static_def::id) ^ id) & static_def::id_mask) == 0
                                     : word(static_def::row) == row && word(static_def::col) == col;
        if (matches) return {current.panel, offset};
    }
    return {};
}

Static static_named_by(RecordView record) {
    return look_up_static(record[static_def::id], record[static_def::row], record[static_def::col]);
}

EntryPlace place_for(RecordView record) {
    return sorted_place(current.panel, Area::statics, record, static_def::row, static_def::col).place;
}

// Both leave the static current, ready to take the record.
bool add_static(RecordView record) {
    const EntryPlace place = place_for(record);
    if (!insert_entry(place, new_entry_sizes(static_def::layout, record))) return false;
    current.static_item = {place.panel, place.offset};
    return true;
}

bool reuse_static(const Static& item, RecordView record) {
    PartSizes sizes = stored_sizes(record);
    sizes.lens = 0;
    // Room is made first: if there is none, the static has been neither erased nor moved.
    if (!grow_entry(item.place(), sizes)) return false;
    current.static_item = item;
    // Has to happen while the entry still holds its old text and cell.
    if (window_is_displayed()) erase_static();
    // The place is looked up only now, as growing the entry can shift offsets. With the same cell
    // the entry stays where it is.
    if (item[static_def::row] != record[static_def::row] || item[static_def::col] != record[static_def::col])
        current.static_item = {item.panel(), move_entry(item.place(), place_for(record).offset).offset};
    return true;
}

ReturnCode fill_from_static(RecordView record, RecordView entry) {
    if (!entry) return rc::not_found;
    fill_record(record, entry, item_count);
    // Replaces the id that was copied with the entry, so that the program sees only the bits of
    // the mask.
    record.set(static_def::id, entry[static_def::id] & static_def::id_mask);
    return rc::ok;
}

} // namespace

bool find_static(int id, int row, int col) {
    const Static item = look_up_static(id, row, col);
    if (item) current.static_item = item;
    return static_cast<bool>(item);
}

// Id 0 makes the lookup compare cells. With statics that begin at columns 5 and 6, a start at 5
// gives 7; one that begins at 3 and reaches over 5 does not count.
int free_static_column(int row, int col) {
    while (look_up_static(0, row, col)) ++col;
    return col;
}

bool set_static_def(RecordView record) {
    if (!has_sound_lengths(record)) return false;
    const Static existing = static_named_by(record);
    const bool is_new = !existing;
    if (!(is_new ? add_static(record) : reuse_static(existing, record))) return false;

    // The view is taken only after the entry has its final place and size, since adding, growing
    // or moving would leave an earlier one behind.
    const RecordView entry = current.static_item.place().view();
    store_parts(entry, record);
    clip_item_lengths(entry, item_count);
    fit_static_to_text();
    current.field = {};
    // A changed static was already erased at its old place in reuse_static; this call covers the
    // new one.
    if (window_is_displayed()) is_new ? draw_static() : erase_static();
    notify_tree_static(is_new ? TreeChange::added : TreeChange::changed);
    return true;
}

ReturnCode get_static_def(RecordView record) {
    return fill_from_static(record, static_named_by(record).place().view());
}

ReturnCode get_next_static_def(RecordView record) {
    return fill_from_static(record, next_definition(Area::statics, record));
}

ReturnCode delete_static(RecordView record) {
    const Static item = static_named_by(record);
    if (!item) return rc::not_found;
    // The tree and the screen are told while the entry still exists, and both calls work on the
    // current static. After remove_entry its offset no longer stands for it, so it is cleared.
    current.static_item = item;
    notify_tree_static(TreeChange::deleted);
    if (window_is_displayed()) erase_static();
    remove_entry(item.place());
    current.static_item = {};
    current.field = {};
    return rc::ok;
}

} // namespace wyn
