// Reading, writing and deleting the records of one panel file, whatever holds its bytes. A change writes the new
// data first, then the index, and wipes the old data last, so that a failure on the way loses no other record.
#pragma once

#include "core/panel_file/panel_index.h"
#include "wyn/return_codes.h"

namespace wyn {

class Storage {
public:
    // Both are false unless all of the bytes were transferred.
    virtual bool read_at(size_t offset, Bytes buffer) = 0;
    virtual bool write_at(size_t offset, ConstBytes data) = 0;
    virtual size_t size() = 0;

protected:
    ~Storage() = default;
};

class RecordStore {
public:
    explicit RecordStore(Storage& storage) : storage_{storage} {}

    // False when the bytes are no panel file. The store then holds no records and takes none.
    bool load_header();
    bool loaded() const { return index_.has_value(); }

    std::optional<IndexEntry> find(Name key) const;
    std::optional<IndexEntry> next_record(Name key) const;
    // Whether the head in the file is the one that the index promises.
    bool head_matches(const IndexEntry& record) const;
    // Empty when the head does not match or the data is cut short.
    std::vector<uint8_t> read(const IndexEntry& record, size_t at_most = to_the_end) const;

    ReturnCode write(Name key, ConstBytes data);
    ReturnCode remove(Name key);
    // How often the last change grew an index that was near its largest size; once, and 0 from then on.
    int take_index_warnings();

private:
    bool can_change() const;
    bool commit(PanelIndex changed, const FileChanges& changes, size_t record_offset = 0, ConstBytes record = {});

    Storage& storage_;
    std::optional<PanelIndex> index_;
    int index_warnings_ = 0;
};

} // namespace wyn
