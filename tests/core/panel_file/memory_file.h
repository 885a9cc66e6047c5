// A panel file that needs no disk.
#pragma once

#include "core/panel_file/record_store.h"

#include <map>
#include <string>

namespace wyn {

using Contents = std::map<std::string, std::string>;

// A file in memory whose writes can be made to fail.
struct MemoryFile final : Storage {
    enum class Failure { from_then_on, half_written_once };

    std::string bytes{as_text(PanelIndex{}.bytes())};
    size_t disk_size = to_the_end;
    int writes_until_failure = -1;
    Failure failure = Failure::from_then_on;
    bool has_failed = false;

    bool read_at(size_t offset, Bytes buffer) override {
        return copy_bytes(buffer, slice(as_bytes(bytes), offset)) == buffer.size();
    }
    bool write_at(size_t offset, ConstBytes data) override {
        if (offset + data.size() > disk_size) return false;
        const bool fails = writes_until_failure-- == 0;
        has_failed = has_failed || fails;
        if (has_failed && failure == Failure::from_then_on) return false;
        if (fails) data = data.first(data.size() / 2);
        bytes.resize(std::max(bytes.size(), offset + data.size()));
        copy_bytes(slice(as_writable_bytes(bytes), offset), data);
        return !fails;
    }
    size_t size() override { return bytes.size(); }
};

// What a process that opens the file finds in it; a record that cannot be read is empty.
inline Contents contents_of(MemoryFile file) {
    RecordStore store{file};
    store.load_header();
    Contents contents;
    for (auto record = store.next_record({}); record; record = store.next_record(record->key))
        contents[std::string{record->key.text()}] = as_text(store.read(*record));
    return contents;
}

} // namespace wyn
