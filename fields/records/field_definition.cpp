#include "fields/records/field_definition.h"

#include "core/panels/definition_walk.h"
#include "core/panels/editor_hooks.h"
#include "core/panels/image_editing.h"
#include "core/panels/panel_definition.h"
#include "core/panels/screen_hooks.h"
#include "fields/format/field_format.h"
#include "fields/records/field_directory.h"
#include "fields/records/field_order.h"
#include "fields/records/field_queries.h"
#include "fields/records/field_selection.h"
#include "fields/records/program_data.h"
#include "fields/records/tab_order.h"
#include "wyn/records/field_def.h"
#include "wyn/records/panel_def.h"

namespace wyn {
namespace {

constexpr int item_count = variable_item_count(Area::fields);
constexpr int first_long_item = field_def::prog_off_l.offset;
constexpr int current_field_id = -1; // as ID of GET-FIELD-DEF
constexpr int length_of_format = -1; // as MAX-LEN
constexpr uint8_t whole_state = 0xFF;

bool describes_occurrence(RecordView record) { return record[field_def::occurrence] > 1; }

Bytes own_items(RecordView record) { return slice(record.part(Part::numeric), 0, field_def::occurrence_num_len); }

SortedPlace place_for(RecordView record) {
    return sorted_place(current.panel, Area::fields, record, field_def::row, field_def::col);
}

// A record may give item lengths that its VAR-LEN does not cover; the entry has room for them all.
PartSizes with_room_for_items(PartSizes sizes, RecordView record) {
    sizes.variable = std::max(sizes.variable, round_up_even(total_item_length(record, item_count)));
    return sizes;
}

void store_record(const EntryPlace& entry, RecordView record, int id) {
    store_parts(entry.view(), record);
    entry.view().set(field_def::id, id);
    // The entry keeps the lengths of items that an older record lacks.
    if (!grow_entry(entry, with_room_for_items({}, entry.view()))) clip_item_lengths(entry.view(), item_count);
}

void apply_defaults(const Field& field) {
    if (field[field_def::windowed_static]) field.set(field_def::output, Protection::display_only);
    if (field.is_occurrence()) return;
    const ControlKind kind = field[field_def::ctrl_type];
    if ((kind == ControlKind::list_box || kind == ControlKind::combo_box) && field[field_def::item_len] == 0)
        field.set(field_def::item_len, 1);
    if (field[field_def::max_len] == length_of_format && !field[field_def::fmt].empty())
        field.set(field_def::max_len, expand_format(field[field_def::fmt]).length());
}

bool takes_tab_position(const Field& field) {
    const Protection output = field[field_def::output];
    return output != Protection::display_only && output != Protection::greyed && output != Protection::hidden &&
           !field[field_def::no_tab_stop];
}

bool add_field(RecordView record) {
    const Panel panel = current.panel;
    const int id = record[field_def::id] != 0 ? record[field_def::id] : lowest_free_field_id(panel);
    if (id > max_field_id) return false;

    PartSizes sizes = with_room_for_items(new_entry_sizes(field_def::layout, record), record);
    if (describes_occurrence(record)) {
        const Field base = panel.field(record[field_def::base_id]);
        if (!base || base.is_occurrence()) return false;
        sizes = {.lens = field_def::occurrence_len_len, .numeric = field_def::occurrence_num_len};
    }
    const auto [entry, previous_id] = place_for(record);
    if (!insert_entry(entry, sizes)) return false;
    store_record(entry, record, id);
    assign_field_slot(id, entry);

    const Field field = current.field = panel.field(id);
    apply_defaults(field);
    insert_in_field_order(field, previous_id);
    if (takes_tab_position(field) || field[field_def::tab_num] != 0) add_field_to_tab_order(field);
    field.set_state(whole_state, false);
    if (field[field_def::ctrl_type] == ControlKind::custom) field.set(field_def::handle.low, 0);
    panel.add(panel_def::fld_cnt, 1);
    panel.set(panel_def::msg_refresh, 0);
    return true;
}

// An occurrence has nothing of its own but its first items, and no room to become anything else.
void replace_occurrence(const EntryPlace& entry, RecordView record) {
    const RecordView stored = entry.view();
    const int occurrence = stored[field_def::occurrence];
    const int base_id = stored[field_def::base_id];
    copy_bytes(own_items(stored), own_items(record));
    if (describes_occurrence(stored)) return;
    stored.set(field_def::occurrence, occurrence);
    stored.set(field_def::base_id, base_id);
}

bool replace_entry(EntryPlace entry, RecordView record) {
    if (describes_occurrence(entry.view())) {
        replace_occurrence(entry, record);
        return true;
    }
    if (!grow_entry(entry, with_room_for_items(stored_sizes(record, entry.view()), record))) return false;
    if (record[field_def::no_delete_on_resize] && !describes_occurrence(record))
        entry = move_entry(entry, place_for(record).place.offset);
    store_record(entry, record, record[field_def::id]);
    return true;
}

void update_tab_position(const Field& field, Protection old_output) {
    const Protection output = field[field_def::output];
    const int wanted = field[field_def::tab_num];
    if (wanted != 0 && wanted != tab_order_index(field.id()) && output != Protection::display_only) {
        move_in_tab_order(field, wanted);
    } else if (output == Protection::display_only || field[field_def::no_tab_stop]) {
        if (old_output != Protection::display_only) remove_from_tab_order(field);
    } else if (old_output == Protection::display_only && takes_tab_position(field)) {
        // A type area, or a TAB-NUM given with its first definition, may have put it there already.
        if (tab_order_index(field.id()) == 0) add_field_to_tab_order(field);
    }
}

// With the field's own first items, also for an occurrence.
DefinitionCopy copy_of(const Field& field) {
    DefinitionCopy copy{field.base().place()};
    copy_bytes(own_items(copy.view()), own_items(field.place().view()));
    return copy;
}

bool change_field(const Field& field, RecordView record) {
    DefinitionCopy before = copy_of(field);
    if (!replace_entry(field.place(), record)) return false;

    current.field = field;
    apply_defaults(field);
    store_field_number(field);
    update_tab_position(field, before.view()[field_def::output]);
    if (field.has_state(field_state::shown)) field.set(field_def::handle, before.view()[field_def::handle]);
    const Restore keep{current.field};
    show_field_change(before.view());
    return true;
}

void raise_program_counts(const Field& field) {
    const int64_t end = int64_t{field_program_offset(field)} + field[field_def::prog_len];
    if (end > panel_program_length()) set_panel_program_length(static_cast<int32_t>(std::min<int64_t>(end, INT32_MAX)));
    if (field_program_number(field) > panel_program_count()) set_panel_program_count(field_program_number(field));
}

// For a record with ID 0.
int id_by_name_or_number(RecordView record) {
    const std::string_view name = record[field_def::name];
    if (!name.empty() && name[0] != '\0') return find_field_by_name(name);
    return current.panel.field_order().at(record[field_def::fld_num]);
}

void fill_from_field(RecordView record, const Field& field) {
    store_field_number(field);
    const bool display_only = field[field_def::output] == Protection::display_only;
    field.set(field_def::tab_num, display_only ? 0 : tab_order_index(field.id()));

    if (asks_for_whole_variable_part(record, item_count)) mark_long_form(record, first_long_item);
    fill_record(record, field.base().place().view(), item_count);
    copy_bytes(own_items(record), own_items(field.place().view()));
}

} // namespace

bool set_field_def(RecordView record) {
    if (!has_sound_lengths(record) || has_negative_item_length(record, item_count) || record[field_def::id] < 0)
        return false;
    const Field named = current.panel.field(record[field_def::id]);
    const bool exists = !named.place().bytes().empty();
    if (!(exists ? change_field(named, record) : add_field(record))) return false;
    raise_program_counts(current.field);
    notify_tree_field(exists ? TreeChange::changed : TreeChange::added);
    return true;
}

ReturnCode get_field_def(RecordView record) {
    const Field before = current.field;
    if (record[field_def::id] == current_field_id && before) record.set(field_def::id, before.id());
    const bool searched = record[field_def::id] == 0;
    const int id = searched ? id_by_name_or_number(record) : record[field_def::id];

    const Field field = current.panel.field(id);
    current.field = searched && field ? field : before;
    if (!field) return rc::not_found;
    fill_from_field(record, field);
    return rc::ok;
}

ReturnCode get_next_field_def(RecordView record) {
    // An occurrence whose base field was deleted cannot be read, and must not end the walk.
    while (const RecordView entry = next_definition(Area::fields, record)) {
        record.set(record_head::ret_code, rc::ok);
        if (!current.panel.field(entry[field_def::id])) continue;
        record.set(field_def::id, entry[field_def::id]);
        return get_field_def(record);
    }
    return rc::not_found;
}

bool delete_field(int id) {
    const Panel panel = current.panel;
    const Field field = panel.field(id);
    if (field.place().bytes().empty()) return false;
    if (select_field(id)) {
        notify_tree_field(TreeChange::deleted);
        remove_field_from_screen();
    }

    // The next field to get this id starts afresh.
    field.set_state(whole_state, false);
    if (!field.is_occurrence()) panel.runtime().items.remove(id);
    remove_from_tab_order(field);
    remove_from_field_order(field);
    remove_entry(field.place());
    rebuild_field_directory(panel);
    trim_field_directory(panel, id);

    panel.add(panel_def::fld_cnt, -1);
    set_panel_program_count(std::max(panel_program_count(), 1) - 1);
    current.field = {};
    return true;
}

void reposition_field(const Field& field, int row, int col) {
    field.set(field_def::row, row);
    field.set(field_def::col, col);
    remove_from_field_order(field);
    const auto [target, previous_id] =
        sorted_place(field.panel(), Area::fields, field.place().view(), field_def::row, field_def::col);
    move_entry(field.place(), target.offset);
    insert_in_field_order(field, previous_id);
}

void store_field_prog_off(const Field& field, int32_t offset) {
    if (offset <= INT16_MAX) return field.set(field_def::prog_off, offset);
    const Field base = field.base();
    if (!widen_to_long_form(base.place(), field_def::prog_off_l, first_long_item)) return;

    // An occurrence has no long word. Its offset then follows from its base field's, which has to be in the long word.
    if (base == field) base.set(field_def::prog_off_l, offset);
    else if (base[field_def::prog_off] >= 0) base.set(field_def::prog_off_l, base[field_def::prog_off]);
    base.set(field_def::prog_off, -1);
    field.set(field_def::prog_off, -1);
}

void store_field_prog_num(const Field& field, int32_t number) {
    if (number <= INT16_MAX) return field.set(field_def::prog_num, number);
    if (!widen_to_long_form(field.base().place(), field_def::prog_num_l, first_long_item)) return;
    field.set(field_def::prog_num_l, number);
    field.set(field_def::prog_num, -1);
}

} // namespace wyn
