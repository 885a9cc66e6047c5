#include "core/fonts/definition_table.h"

#include "core/fonts/font_hooks.h"
#include "core/fonts/fonts.h"
#include "core/fonts/fonts_file.h"
#include "core/fonts/table_record.h"
#include "core/memory/object_chain.h"
#include "core/memory/restore.h"
#include "core/panels/panel_image.h"
#include "core/trace/dump_file.h"

#include <set>

namespace wyn {
namespace {

// In the chain object each loaded table is its number, then its record.
constexpr ChainObject home = ChainObject::font_tables;
constexpr size_t number_size = sizeof(DefinitionTable);

constexpr Word entry_id = font_def::id; // the same in both tables

struct TableState {
    bool loading = false;
    bool unloading = false;
    std::set<DefinitionTable> deleted_from; // since they were loaded
    std::set<DefinitionTable> not_read;     // the fonts file refused, so it holds entries that these lack
};

TableState tables;

Name record_key(DefinitionTable table) { return table == DefinitionTable::fonts ? font_table_key : colour_table_key; }

// The table with its number in front; empty while it is not loaded.
Bytes sub_table(DefinitionTable table) {
    Bytes rest = chain_data(home);
    while (!rest.empty()) {
        const size_t size = number_size + load<uint16_t>(rest, number_size);
        if (load<DefinitionTable>(rest, 0) == table) return rest.first(size);
        rest = rest.subspan(size);
    }
    return rest;
}

// Gives the table room of that size where it lies, or at the end when it is not loaded.
Bytes resize_sub_table(DefinitionTable table, size_t size) {
    const Bytes old = sub_table(table);
    const size_t offset = as_size(old.data() - chain_data(home).data());
    chain_resize_at(home, offset + old.size(), static_cast<ptrdiff_t>(size) - std::ssize(old));
    return chain_data(home).subspan(offset, size);
}

void put_entries(DefinitionTable table, const std::vector<TableEntry>& entries) {
    const std::vector<uint8_t> record = join_table_record(entries);
    const Bytes room = resize_sub_table(table, number_size + record.size());
    store<DefinitionTable>(room, 0, table);
    copy_bytes(room.subspan(number_size), record);
}

std::vector<TableEntry> copy_entries(DefinitionTable table) {
    return split_table_record(load_font_table(table)).value_or(std::vector<TableEntry>{});
}

auto position_of(std::vector<TableEntry>& entries, int id) {
    return std::ranges::find(entries, id, [](TableEntry& entry) { return RecordView::within(entry)[entry_id]; });
}

// The handle in a stored font is that of the process which wrote it, and older entries lack room for ours.
void prepare_font_entry(TableEntry& entry) {
    PartSizes sizes = entry_part_sizes(RecordView::within(entry));
    if (sizes.numeric < new_font_sizes.numeric) {
        sizes.numeric = new_font_sizes.numeric;
        entry = make_table_entry(sizes, RecordView::within(entry));
    }
    RecordView::within(entry).set(font_def::handle, 0);
}

PartSizes widest(PartSizes a, PartSizes b) {
    return {a.lens, std::max(a.numeric, b.numeric), std::max(a.character, b.character),
            std::max(a.variable, b.variable)};
}

// Calls `visit` with each entry until it answers true, and answers that entry.
template <class Visit>
RecordView first_entry_that(DefinitionTable table, Visit visit) {
    const Bytes entries = slice(load_font_table(table), empty_table_size);
    for (const size_t offset : AreaWalk{entries})
        if (const RecordView view = RecordView::within(entry_at(entries, offset)); visit(view)) return view;
    return {};
}

} // namespace

Bytes load_font_table(DefinitionTable table) {
    if (sub_table(table).empty() && !tables.unloading) {
        if (tables.loading) debug_dump_write(as_bytes("fntrd\r\n"));
        const Restore loading{tables.loading, true};
        const FontsRecord stored = read_fonts_record(record_key(table));
        replace_font_table(table, stored.bytes);
        if (stored.file_refused) tables.not_read.insert(table);
    }
    return slice(sub_table(table), number_size);
}

bool replace_font_table(DefinitionTable table, ConstBytes record) {
    tables.deleted_from.erase(table);
    tables.not_read.erase(table);
    std::optional<std::vector<TableEntry>> entries = split_table_record(record);
    if (entries && table == DefinitionTable::fonts) std::ranges::for_each(*entries, prepare_font_entry);
    put_entries(table, entries.value_or(std::vector<TableEntry>{}));
    return entries.has_value();
}

std::vector<RecordView> table_entries(DefinitionTable table) {
    std::vector<RecordView> entries;
    first_entry_that(table, [&](RecordView entry) {
        entries.push_back(entry);
        return false;
    });
    return entries;
}

RecordView find_table_entry(DefinitionTable table, int id) {
    return first_entry_that(table, [id](RecordView entry) { return entry[entry_id] == id; });
}

int lowest_free_table_id(DefinitionTable table, int first, int last) {
    for (int id = first; id <= last; ++id)
        if (!find_table_entry(table, id)) return id;
    return 0;
}

void store_table_entry(DefinitionTable table, RecordView definition) {
    std::vector<TableEntry> entries = copy_entries(table);
    const auto old = position_of(entries, definition[entry_id]);
    const PartSizes wanted = entry_part_sizes(definition);

    PartSizes sizes = table == DefinitionTable::fonts ? new_font_sizes : new_colour_sizes;
    sizes.variable = wanted.variable;
    if (old != entries.end()) sizes = widest(entry_part_sizes(RecordView::within(*old)), wanted);
    if (sizes.entry_length() > INT16_MAX) return;

    (old != entries.end() ? *old : entries.emplace_back()) = make_table_entry(sizes, definition);
    put_entries(table, entries);
}

ReturnCode fetch_table_entry(DefinitionTable table, int id, RecordView record) {
    const RecordView entry = find_table_entry(table, id);
    if (!entry) return rc::not_found;
    copy_parts(record, entry);
    return rc::ok;
}

ReturnCode delete_table_entry(DefinitionTable table, int id) {
    std::vector<TableEntry> entries = copy_entries(table);
    const auto entry = position_of(entries, id);
    if (entry == entries.end()) return rc::not_found;
    entries.erase(entry);
    tables.deleted_from.insert(table);
    put_entries(table, entries);
    return rc::ok;
}

ReturnCode write_font_table(DefinitionTable table) {
    const std::vector<TableEntry> entries = copy_entries(table);
    // An empty table is written only over entries that were deleted. One that was loaded empty, from a file that was
    // in use or has been filled since, must not wipe what is stored.
    if (entries.empty() && (!tables.deleted_from.contains(table) || read_fonts_record(record_key(table)).bytes.empty()))
        return rc::ok;
    if (tables.not_read.contains(table)) return rc::cannot;
    return write_fonts_record(record_key(table), join_table_record(entries));
}

void unload_font_table(DefinitionTable table) { resize_sub_table(table, 0); }

void unload_font_tables() {
    const Restore unloading{tables.unloading, true};
    delete_all_font_objects();
    unload_font_table(DefinitionTable::fonts);
    unload_font_table(DefinitionTable::colours);
    current_font = {};
}

} // namespace wyn
