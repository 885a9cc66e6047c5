#include "core/panel_file/open_files.h"

#include "core/configuration/configuration.h"
#include "core/files/search_path.h"

namespace wyn {
namespace {

constexpr size_t longest_name = 260;
constexpr int default_table_size = 4;

// Operations hold their own reference to the file, since the box of a lock conflict lets other calls in.
using SharedFile = std::shared_ptr<PanelFile>;

struct TableEntry {
    std::string name;
    SharedFile file; // null: free
};

struct OpenFiles {
    std::optional<size_t> table_size;
    std::vector<TableEntry> table;
    SharedFile current;
    std::string aux_base_name;

    void reset() {
        table.clear();
        current.reset();
    }
};

OpenFiles files;

TableEntry* entry_of(const SharedFile& file) {
    const auto entry = std::ranges::find(files.table, file, &TableEntry::file);
    return entry == files.table.end() ? nullptr : &*entry;
}

// Its size is read once, at the first OPEN-FILE, CREATE-FILE or CLOSE-FILE.
void allocate_table() {
    if (!files.table_size) files.table_size = as_size(config_number("?FIL", default_table_size));
    files.table.resize(*files.table_size);
}

TableEntry* free_entry() {
    allocate_table();
    return entry_of(nullptr);
}

void make_current(const SharedFile& file) {
    if (file && file != files.current) file->made_current();
    files.current = file;
}

// Up to and with the dot of the extension.
std::string base_of(std::string_view name) {
    const size_t last = name.find_last_of(".\\");
    const bool has_extension = last != name.npos && name[last] == '.';
    return std::string{has_extension ? name.substr(0, last) : name} + '.';
}

bool add_as_current(std::string_view name, const SharedFile& file) {
    TableEntry* entry = free_entry();
    if (!file || !entry) return false;
    *entry = {std::string{name}, file};
    files.current = file;
    if (files.aux_base_name.empty()) files.aux_base_name = base_of(name);
    return true;
}

bool select_open_file(std::string_view name) {
    const SharedFile file = find_open_file(name);
    if (file) make_current(file);
    return file != nullptr;
}

std::vector<SharedFile> files_to_search() {
    if (!files.current) return {};
    std::vector<SharedFile> order{files.current};
    static const bool current_file_only = config_switch("?FSW");
    if (current_file_only) return order;
    for (const TableEntry& entry : files.table)
        if (entry.file && entry.file != files.current) order.push_back(entry.file);
    return order;
}

} // namespace

ReturnCode open_panel_file(std::string_view name, OpenMode mode) {
    if (select_open_file(name)) return rc::ok;
    if (name.size() > longest_name || !free_entry()) return rc::cannot;
    File file = open_file_on_path(name, mode);
    if (!file) return file_exists(std::string{name}) ? rc::cannot : rc::not_found;
    return add_as_current(name, PanelFile::open(std::move(file), mode)) ? rc::ok : rc::cannot;
}

ReturnCode create_panel_file(std::string_view name, OpenMode mode) {
    if (select_open_file(name) || name.size() > longest_name || !free_entry()) return rc::not_found;
    return add_as_current(name, PanelFile::create(name, mode)) ? rc::ok : rc::not_found;
}

void close_current_file() {
    allocate_table();
    if (!files.current) return;
    *entry_of(files.current) = {};
    const auto other = std::ranges::find_if(files.table, [](const TableEntry& entry) { return entry.file != nullptr; });
    make_current(other == files.table.end() ? nullptr : other->file);
}

void reopen_file() {
    if (files.current) files.current->reopen();
}

void close_all_panel_files() { files.reset(); }

std::shared_ptr<PanelFile> find_open_file(std::string_view name) {
    const auto entry = std::ranges::find(files.table, name, &TableEntry::name);
    return entry == files.table.end() ? nullptr : entry->file;
}

void* current_file_handle() { return files.current ? files.current->handle() : nullptr; }

size_t find_record(Name key) {
    for (const SharedFile& file : files_to_search()) {
        if (file != files.current) file->made_current();
        const size_t length = file->length_of(key);
        if (length == 0 || !entry_of(file)) continue;
        files.current = file;
        return length;
    }
    return 0;
}

std::vector<uint8_t> read_record(Name key) {
    if (find_record(key) == 0) return {};
    return SharedFile { files.current } -> read(key);
}

ReturnCode write_record(Name key, ConstBytes data) {
    const SharedFile file = files.current;
    return file ? file->write(key, data) : rc::cannot;
}

ReturnCode delete_record(Name key) {
    const SharedFile file = files.current;
    return file ? file->remove(key) : rc::ok;
}

std::optional<IndexedRecord> next_index_key(Name key, size_t beginning_length) {
    const SharedFile file = files.current;
    return file ? file->next(key, beginning_length) : std::nullopt;
}

std::string aux_file_name(std::string_view extension) { return files.aux_base_name + std::string{extension}; }

void set_aux_base_name(std::string_view name) { files.aux_base_name = std::string{name} + '.'; }

} // namespace wyn
