// One open panel file. A shared file is locked, and its index read anew, for each operation.
#pragma once

#include "core/files/file.h"
#include "core/panel_file/record_store.h"

#include <memory>

namespace wyn {

struct IndexedRecord {
    Name key;
    std::vector<uint8_t> beginning;
};

class PanelFile final : private Storage {
public:
    // Null when the file is not open or is no panel file.
    static std::shared_ptr<PanelFile> open(File file, OpenMode mode);
    // An empty panel file in place of any file of that name; null when it cannot be made.
    static std::shared_ptr<PanelFile> create(std::string_view name, OpenMode mode);

    PanelFile(File file, OpenMode mode);

    size_t length_of(Name key);
    std::vector<uint8_t> read(Name key);
    std::optional<IndexedRecord> next(Name key, size_t beginning_length);
    ReturnCode write(Name key, ConstBytes data);
    ReturnCode remove(Name key);

    // Has the next operation read the index again.
    void forget_index() { index_is_stale_ = true; }
    // Becoming current again, a file reads its index anew only where another program may have changed it unseen.
    // A shared one reads it at every operation anyway, and no one else can write any other while we hold it.
    void made_current() {
        if (changes_without_lock_) forget_index();
    }
    void reopen();
    void* handle() const { return file_.handle(); }

private:
    class Access;

    bool read_at(size_t offset, Bytes buffer) override;
    bool write_at(size_t offset, ConstBytes data) override;
    size_t size() override;
    std::optional<IndexEntry> find(Name key);
    void warn_of_full_index();

    File file_;
    std::string path_;
    OpenMode mode_;
    bool changes_without_lock_; // others write it, and we take no lock
    bool index_is_stale_ = true;
    RecordStore store_{*this};
};

} // namespace wyn
