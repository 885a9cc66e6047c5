/*
 * Reads definitions through the API into records that own their data, and trims each to what it
 * really holds. A read starts from an empty record with the id or place filled in, offers the
 * largest variable part and gives that room back when the call fails. Repeat groups need a further
 * trim, because their variable part can be longer than its meaningful contents.
 */
#include "editor/items/definitions.h"

#include "core/api/call_api_function.h"
#include "core/panels/current.h"
#include "core/repeats/stored_values.h"
#include "wyn/records/field_def.h"
#include "wyn/records/group_def.h"
#include "wyn/records/panel_def.h"
#include "wyn/records/repeat_def.h"
#include "wyn/records/static_def.h"

namespace wyn::editor {
namespace {

constexpr size_t longest_file_reference = 500;

// Room without item lengths asks for the whole variable part.
RecordBuffer read_whole(Function code, RecordBuffer record) {
    record.resize(Part::variable, INT16_MAX);
    // Without this the unused room would pass for the contents of an item that was not found.
    if (call_api_function(code, record) != rc::ok) record.resize(Part::variable, 0);
    record.resize_tail(0);
    return record;
}

RecordBuffer read_by_id(Function code, const Layout& layout, Word id_item, int id) {
    RecordBuffer record = empty_definition(layout);
    record.set(id_item, id);
    return read_whole(code, std::move(record));
}

bool has_stored_values(const RecordBuffer& repeat) {
    // Looks only at value 0 of each column, so later values do not count when the first ones are
    // all empty.
    const StoredValues values{repeat};
    for (size_t column = 0; column < as_size(repeat[repeat_def::fld_cnt]); ++column)
        if (!values.value(column, 0).empty()) return true;
    return false;
}

// Of what follows the base ids. An entry never shrinks, so it may hold more than that.
size_t source_length(const RecordBuffer& repeat) {
    const RecordView source = repeat_def::source(repeat);
    const size_t stored = source.part(Part::fixed).size();
    // Values from a source other than a file are kept whole. An indicator of 0 may still go with
    // stored values, so these are looked for before the part is dropped.
    if (source[repeat_def::file_ind] != repeat_def::from_file)
        return source[repeat_def::file_ind] != 0 || has_stored_values(repeat) ? stored : 0;
    // A file reference ends with its name: a length of 20 keeps the bytes up to the name plus 20,
    // and a length of 600 counts as 500. The result never exceeds what is stored.
    const size_t name_length = std::min(as_size(source[repeat_def::file_len]), longest_file_reference);
    return std::min(stored, repeat_def::file_name.offset + name_length);
}

} // namespace

RecordBuffer empty_definition(const Layout& layout) {
    RecordBuffer record{layout};
    record.empty_variable_items();
    return record;
}

RecordBuffer read_field_def(int id) {
    return read_by_id(Function::get_field_def, field_def::layout, field_def::id, id);
}

RecordBuffer read_static_def(int id, int row, int col) {
    RecordBuffer record = empty_definition(static_def::layout);
    record.set(static_def::id, id);
    record.set(static_def::row, row);
    record.set(static_def::col, col);
    return read_whole(Function::get_static_def, std::move(record));
}

RecordBuffer read_group_def(int id) {
    return read_by_id(Function::get_group_def, group_def::layout, group_def::id, id);
}

RecordBuffer read_repeat_def(int id) {
    RecordBuffer repeat = read_by_id(Function::get_repeat_def, repeat_def::layout, repeat_def::id, id);
    // Three members take 6 bytes of ids, so without a source the variable part ends after byte 6.
    repeat.resize(Part::variable, repeat[repeat_def::base_ids].size() + source_length(repeat));
    return repeat;
}

void replace_field_def(const RecordBuffer& field) {
    // The field is gone after this call, so the record must already be the complete definition.
    call_api_function(Function::delete_field, field);
    call_api_function(Function::set_field_def, field);
}

// At 8 pixels a cell, 400 tenths of a pixel give 50 tenths of a cell, or five columns. The floor
// of 1 prevents a division by zero, and remainders are dropped.
int width_tenths(int pixel_tenths) { return pixel_tenths / std::max<int>(current.panel[panel_def::cell_width], 1); }
int height_tenths(int pixel_tenths) { return pixel_tenths / std::max<int>(current.panel[panel_def::cell_height], 1); }

} // namespace wyn::editor
