/*
 * Stores, reads and deletes the group definitions of the current panel and keeps the group ids in
 * the fields in step with them. Storing first makes room, either in a new entry or in the existing
 * one, and leaves that entry as the current group; then the record is copied in, the box painted
 * and the tree told. Reading looks a group up by id and copies its entry out.
 */
#include "core/groups/groups.h"

#include "core/panels/current.h"
#include "core/panels/definition_walk.h"
#include "core/panels/editor_hooks.h"
#include "core/panels/image_editing.h"
#include "core/panels/screen_hooks.h"
#include "fields/records/tab_order.h"
#include "wyn/records/field_def.h"
#include "wyn/records/group_def.h"
#include "wyn/records/window_def.h"

#include <bitset>

namespace wyn {
namespace {

constexpr int item_count = variable_item_count(Area::groups);
constexpr int max_given_group_id = 500; // a program may choose a higher one itself

// The members that take input are to follow one another in the tab order, as they are listed.
void make_group_tab_order(const Group& group) {
    Field previous;
    for (const int id : group_member_ids(group)) {
        const Field member = group.panel().field(id);
        if (!member) continue;
        member.set(field_def::group_id, group[group_def::id]);
        if (member[field_def::output] == Protection::display_only) continue;
        if (previous) move_behind_in_tab_order(member, previous);
        // A member without a place in the tab order cannot be followed, so the next one goes
        // behind the last member that has a place.
        if (tab_order_index(id) != 0) previous = member;
    }
}

// Both leave the group current, ready to take the record.
bool add_group(RecordView record) {
    const EntryPlace place = sorted_place(current.panel, Area::groups, record, group_def::row, group_def::col).place;
    if (!insert_entry(place, new_entry_sizes(group_def::layout, record))) return false;
    current.group = {place.panel, place.offset};
    return true;
}

bool reuse_group(const Group& group, RecordView record) {
    if (!grow_entry(group.place(), stored_sizes(record))) return false;
    current.group = group;
    // The box is erased here, while the entry still holds the old type, colour and title, because
    // store_record overwrites them next.
    if (group[group_def::bor_type] != record[group_def::bor_type] ||
        group[group_def::colr] != record[group_def::colr] || !group[group_def::title].empty())
        erase_group_box();
    return true;
}

void store_record(RecordView entry, RecordView record, int id) {
    store_parts(entry, record);
    // Set after the copy, since the record's own id may be 0 to ask for a free one.
    entry.set(group_def::id, id);
    // A record without a length for the id list has nothing but ids in its variable part, so that
    // part's length is the list's length.
    if (!record.has(group_def::fld_ids.length())) entry.set(group_def::fld_ids.length(), record[record_head::var_len]);
    clip_item_lengths(entry, item_count);
    clip_id_count(entry, group_def::fld_cnt);
}

void fill_from_group(RecordView record, RecordView entry) {
    const bool whole = asks_for_whole_variable_part(record, item_count);
    fill_record(record, entry, item_count);
    if (entry.has(group_def::fld_ids.length())) return;

    // The oldest entries have no item lengths: their variable part is the list of ids.
    const Bytes ids = slice(entry.part(Part::variable), 0, as_size(entry[group_def::fld_cnt]) * sizeof(int16_t));
    if (whole) record.set(group_def::fld_ids.length(), ids.size());
    else copy_bytes(record.bytes(group_def::fld_ids), ids);
}

} // namespace

bool find_group(int id) {
    current.group = current.panel.group(id);
    return static_cast<bool>(current.group);
}

int lowest_free_group_id() {
    std::bitset<max_given_group_id + 1> taken;
    // Ids outside 1 to 500 have no use in the bitset and are passed over: a program's own id 700
    // takes nothing from the range.
    for (const Group& group : current.panel.groups())
        if (const int id = group[group_def::id]; id > 0 && id <= max_given_group_id) taken.set(id);
    for (int id = 1; id <= max_given_group_id; ++id)
        if (!taken[id]) return id;
    return 0;
}

std::vector<int> group_member_ids(const Group& group) {
    return IdList{slice(group.part(Part::variable), 0, as_size(group[group_def::fld_cnt]) * sizeof(int16_t))}.ids();
}

bool set_group_def(RecordView record) {
    const int id = record[group_def::id] != 0 ? record[group_def::id] : lowest_free_group_id();
    if (id == 0 || !has_sound_lengths(record)) return false;
    const Group existing = current.panel.group(id);
    const bool is_new = !existing;
    // Read before store_record overwrites the entry. A group that already had members keeps the
    // tab order as it is; a new or empty one has its members linked below.
    const bool had_members = existing[group_def::fld_cnt] != 0;
    if (!(is_new ? add_group(record) : reuse_group(existing, record))) return false;

    const Group group = current.group;
    store_record(group.place().view(), record, id);
    if (current.window[window_def::paint_sw] == PaintState::displayed) paint_group_box();
    if (!had_members) make_group_tab_order(group);
    notify_tree_group(is_new ? TreeChange::added : TreeChange::changed);
    return true;
}

ReturnCode get_group_def(RecordView record) {
    if (!find_group(record[group_def::id])) return rc::not_found;
    fill_from_group(record, current.group.place().view());
    return rc::ok;
}

ReturnCode get_next_group_def(RecordView record) {
    const RecordView entry = next_definition(Area::groups, record);
    if (!entry) return rc::not_found;
    // Only the id is taken from the entry found. get_group_def looks it up again, which also makes
    // that group current.
    record.set(group_def::id, entry[group_def::id]);
    return get_group_def(record);
}

bool delete_group(int id) {
    if (!find_group(id)) return false;
    // The handle is kept in a local for the steps that follow. The tree and the box are dealt with
    // while the group is still current and its entry whole, and the member ids are read from that
    // entry, so all of this has to come before remove_entry.
    const Group group = current.group;
    notify_tree_group(TreeChange::deleted);
    erase_group_box();
    for (const int member : group_member_ids(group)) group.panel().field(member).set(field_def::group_id, 0);
    remove_entry(group.place());
    current.group = {};
    return true;
}

} // namespace wyn
