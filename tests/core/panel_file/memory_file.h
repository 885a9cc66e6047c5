// A panel file that needs no disk.
#pragma once

#include "core/panel_file/record_store.h"
#include "core/text/numbers.h"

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

// A file whose index has no room left and more than 4669 entries: one-byte records, which lie from the end of the
// header on, so that each one moved out of the way grows the header by 11 bytes, less than an entry takes.
inline std::string crowded_file(int count) {
    const auto u16 = [](size_t value) { return std::string{static_cast<char>(value), static_cast<char>(value >> 8)}; };
    const auto u32 = [&](size_t value) { return u16(value) + u16(value >> 16); };
    const size_t header_size = 16 + 14 * as_size(count);
    std::string index;
    std::string records;
    for (int number = 0; number < count; ++number) {
        const std::string key = "REC" + format_number(number, 5);
        index += key + u32(header_size + records.size()) + u16(1);
        records += key + u16(1) + "x";
    }
    return std::string(8, '\0') + u16(header_size - 10) + u16(as_size(count)) + u32(header_size + records.size()) +
           index + records;
}

} // namespace wyn
