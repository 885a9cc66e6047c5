/*
 * Stores, reads and deletes the entries of the panel's repeat area and keeps fields and display in
 * step with them. Setting a definition makes room for the entry, copies the record in, corrects
 * its counts, and builds the occurrence fields if the group had none. Drawing and tree notices
 * work on current.repeat, so it is set before them. Deletion takes the entry out last, because the
 * earlier steps still read it.
 */
#include "core/repeats/repeat_definition.h"

#include "core/panels/definition_walk.h"
#include "core/panels/editor_hooks.h"
#include "core/panels/image_editing.h"
#include "core/panels/record_parts.h"
#include "core/repeats/occurrence_fields.h"
#include "core/repeats/repeat_data.h"
#include "core/repeats/repeat_groups.h"
#include "core/repeats/repeat_hooks.h"
#include "core/repeats/stored_values.h"
#include "fields/records/field_definition.h"
#include "wyn/records/field_def.h"
#include "wyn/records/repeat_def.h"
#include "wyn/records/window_def.h"

namespace wyn {
namespace {

constexpr PartSizes new_entry_sizes{.lens = 10, .numeric = 44, .character = 36};

bool window_is_displayed() { return current.window[window_def::paint_sw] == PaintState::displayed; }

Repeat append_entry(RecordView record) {
    PartSizes sizes = new_entry_sizes;
    sizes.variable = stored_sizes(record).variable;
    // The index one past the last entry is where the new one goes.
    const Repeat repeat{current.panel, current.panel.area(Area::repeats).size()};
    return insert_entry(repeat.place(), sizes) ? repeat : Repeat{};
}

Repeat widen_entry(const Repeat& repeat, RecordView record) {
    PartSizes sizes = stored_sizes(record);
    // A longer lengths part in the record does not make the entry's own larger than a new entry
    // would have.
    sizes.lens = std::min(sizes.lens, new_entry_sizes.lens);
    return grow_entry(repeat.place(), sizes) ? repeat : Repeat{};
}

// What follows the base ids must not claim more than the entry holds, or the panel could not be read back.
void clip_source(const Repeat& repeat) {
    const RecordView source = repeat_def::source(repeat);
    if (is_file_backed(repeat)) {
        // The stored length becomes that of the name actually held, so a record that claims more
        // is cut down.
        source.set(repeat_def::file_len, std::ssize(repeat_def::named_file(source)));
        return;
    }
    const StoredValues values{repeat};
    for (size_t column = 0; column < repeat_base_ids(repeat).size(); ++column) values.clip_count(column);
}

void store_definition(const Repeat& repeat, RecordView record, int id) {
    store_parts(repeat.place().view(), record);
    // The lengths are clipped before the base ids are counted and the source is found behind them.
    clip_item_lengths(repeat.place().view(), repeat_def::layout.var_item_count);
    // The record may have come with id 0, so the id settled on by the caller is written over it.
    repeat.set(repeat_def::id, id);
    repeat.set(repeat_def::fld_cnt, std::ssize(repeat_base_ids(repeat)));
    clip_source(repeat);
    if (repeat[repeat_def::vert_occ] < 1) repeat.set(repeat_def::vert_occ, 1);
    // A text file gives one line to a row, so such a group has a single column whatever the record
    // says.
    if (repeat[repeat_def::hor_occ] < 1 || is_file_backed(repeat)) repeat.set(repeat_def::hor_occ, 1);
}

void adopt_scroll_bars(const Repeat& repeat) {
    for (const Word bar : {repeat_def::vert_bar_id, repeat_def::hor_bar_id})
        current.panel.field(repeat[bar]).set(field_def::repeat_id, repeat[repeat_def::id]);
}

void show_replacement(Border old_border) {
    // With the border unchanged the frame stays, and only the rows of a text file are read again.
    if (current.repeat[repeat_def::bor_type] == old_border) return load_repeat_file_rows();
    // The entry already holds the new border, so the old one has to be passed in to erase the
    // right frame.
    erase_repeat_frame(old_border);
    draw_repeat_frame();
}

} // namespace

bool set_repeat_def(RecordView record) {
    if (!current.panel || !has_sound_lengths(record)) return false;
    // Id 0 asks for a new group under the lowest free id; when that is 0 too, none is left.
    const int id = record[repeat_def::id] != 0 ? record[repeat_def::id] : lowest_free_repeat_id();
    if (id == 0) return false;
    const Repeat existing = current.panel.repeat(id);
    const bool is_new = !existing;
    // Read before the entry is stored, which overwrites both the border and the field count.
    const Border old_border = existing[repeat_def::bor_type];
    const bool had_fields = existing[repeat_def::fld_cnt] != 0;

    const Repeat repeat = is_new ? append_entry(record) : widen_entry(existing, record);
    if (!repeat) return false;
    store_definition(repeat, record, id);
    current.repeat = repeat;
    forget_repeat_file_rows(repeat);
    // A group that already had fields keeps them: a changed VERT-OCC or gap does not lay them out
    // again here.
    if (!had_fields) build_occurrence_fields(repeat);
    adopt_scroll_bars(repeat);

    // Building fields goes through set_field_def, so the group is made current again before it is
    // drawn.
    current.repeat = repeat;
    if (window_is_displayed()) {
        if (is_new) draw_repeat_frame();
        else show_replacement(old_border);
    }
    notify_tree_repeat(is_new ? TreeChange::added : TreeChange::changed);
    return true;
}

ReturnCode get_repeat_def(RecordView record) {
    if (!select_repeat(record[repeat_def::id])) return rc::not_found;
    // Asked before the record is filled, since filling writes to the record that holds the
    // request.
    const bool whole = asks_for_whole_variable_part(record, repeat_def::layout.var_item_count);
    fill_record(record, current.repeat.place().view(), repeat_def::layout.var_item_count);
    // A caller that did not ask for the whole variable part still gets the fixed part of the
    // source.
    if (!whole) copy_part(repeat_def::source(record), repeat_def::source(current.repeat), Part::fixed);
    return rc::ok;
}

ReturnCode get_next_repeat_def(RecordView record) {
    const RecordView entry = next_definition(Area::repeats, record);
    if (!entry) return rc::not_found;
    // Only the id is handed over; get_repeat_def then selects that group and fills the record.
    record.set(repeat_def::id, entry[repeat_def::id]);
    return get_repeat_def(record);
}

bool delete_repeat(int id) {
    if (!select_repeat(id)) return false;
    const Repeat repeat = current.repeat;
    notify_tree_repeat(TreeChange::deleted);
    // The erasing below works on the current group, so it is set again after the notice.
    current.repeat = repeat;
    if (window_is_displayed()) erase_repeat_frame(repeat[repeat_def::bor_type]);
    for (const Field& field : fields_of_repeat(repeat)) {
        // Only the copies go. Base fields stay on the panel as ordinary fields with no group.
        if (field.is_occurrence()) delete_field(field.id());
        else field.set(field_def::repeat_id, 0);
    }
    remove_entry(repeat.place());
    // The entry is gone, so the current group must not go on referring to its place.
    current.repeat = {};
    return true;
}

} // namespace wyn
