#include "core/panel_file/panel_file.h"

#include "core/files/search_path.h"
#include "core/trace/application_hooks.h"

#include <utility>

namespace wyn {

// For the time of one operation: the file is open, locked when it is shared, and its index is up to date.
class PanelFile::Access {
public:
    explicit Access(PanelFile& file) {
        if (!file.file_) file.reopen();
        if (file.mode_.shared && file.file_) lock_.emplace(file.file_);
        if (std::exchange(file.index_is_stale_, false) || file.mode_.shared) file.store_.load_header();
    }

private:
    std::optional<FileLock> lock_;
};

PanelFile::PanelFile(File file, OpenMode mode)
    : file_{std::move(file)}, path_{file_.path()}, mode_{mode}, changes_without_lock_{!mode.write && !mode.shared &&
                                                                                      readers_allow_writers()} {}

std::shared_ptr<PanelFile> PanelFile::open(File file, OpenMode mode) {
    if (!file) return nullptr;
    auto opened = std::make_shared<PanelFile>(std::move(file), mode);
    const Access access{*opened};
    return opened->store_.loaded() ? opened : nullptr;
}

std::shared_ptr<PanelFile> PanelFile::create(std::string_view name, OpenMode mode) {
    File file = create_file_on_path(name);
    if (!file || !file.write(PanelIndex{}.bytes())) return nullptr;
    // By its path: a search might find an older file of that name first.
    const std::string path = file.path();
    file.close();
    return open(open_file_on_path(path, mode), mode);
}

// Should another process take the file in between, operations fail until it can be opened again.
void PanelFile::reopen() {
    file_.close();
    file_ = File::open(path_, {.write = mode_.write, .shared = mode_.shared || changes_without_lock_});
    forget_index();
}

std::optional<IndexEntry> PanelFile::find(Name key) {
    const std::optional<IndexEntry> record = store_.find(key);
    if (!record || !changes_without_lock_ || store_.head_matches(*record)) return record;
    store_.load_header();
    return store_.find(key);
}

size_t PanelFile::length_of(Name key) {
    const Access access{*this};
    const std::optional<IndexEntry> record = find(key);
    return record ? record->length : 0;
}

std::vector<uint8_t> PanelFile::read(Name key) {
    const Access access{*this};
    const std::optional<IndexEntry> record = find(key);
    return record ? store_.read(*record) : std::vector<uint8_t>{};
}

std::optional<IndexedRecord> PanelFile::next(Name key, size_t beginning_length) {
    const Access access{*this};
    const std::optional<IndexEntry> record = store_.next_record(key);
    if (!record) return std::nullopt;
    return IndexedRecord{record->key, store_.read(*record, beginning_length)};
}

ReturnCode PanelFile::write(Name key, ConstBytes data) {
    if (!mode_.write) return rc::cannot;
    const ReturnCode result = [&] {
        const Access access{*this};
        return store_.write(key, data);
    }();
    warn_of_full_index();
    return result;
}

ReturnCode PanelFile::remove(Name key) {
    if (!mode_.write) return rc::cannot;
    const ReturnCode result = [&] {
        const Access access{*this};
        return store_.remove(key);
    }();
    warn_of_full_index();
    return result;
}

// Once for each time the index grew. Not under the lock: every other program on the file would wait as long as the
// box stays up, and then ask its user whether to give up; and the box's messages may bring our own windows to the
// file meanwhile, whose lock would then let go in the middle of the change.
void PanelFile::warn_of_full_index() {
    for (int times = store_.take_index_warnings(); times > 0; --times)
        error_message_box("Please run compression program", "Low index space warning");
}

bool PanelFile::read_at(size_t offset, Bytes buffer) {
    return file_.seek(static_cast<int64_t>(offset)) && file_.read(buffer) == buffer.size();
}

bool PanelFile::write_at(size_t offset, ConstBytes data) {
    return file_.seek(static_cast<int64_t>(offset)) && file_.write(data);
}

size_t PanelFile::size() { return as_size(file_.size()); }

} // namespace wyn
