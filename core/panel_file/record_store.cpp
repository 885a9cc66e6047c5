/*
 * Carries out in a file the changes that a PanelIndex works out in memory. A change is made on a
 * copy of the index, which answers with the moves, the record's place and the bytes to zero.
 * `commit` turns these into writes and adopts the copy only once its header is written. Lookups
 * use the index alone, while `read` first compares the head in the file with it. Until
 * `load_header` has succeeded, lookups find nothing and changes are refused.
 */
#include "core/panel_file/record_store.h"

#include <utility>

namespace wyn {
namespace {

// Writes that can be taken back until the new index is in the file. Bytes behind the end of data need not be.
class UndoableWrites {
public:
    UndoableWrites(Storage& storage, size_t end_of_data) : storage_{storage}, end_of_data_{end_of_data} {}

    // The old bytes are kept before the write, so that one failing half way can be undone too.
    // With the end of data at 2000, a write of 100 bytes at 1950 keeps 50.
    bool write(size_t offset, ConstBytes data) {
        if (offset < end_of_data_) {
            std::vector<uint8_t> old(std::min(data.size(), end_of_data_ - offset));
            if (!storage_.read_at(offset, old)) return false;
            overwritten_.emplace_back(offset, std::move(old));
        }
        return storage_.write_at(offset, data);
    }

    // The whole extent is in memory before anything is written, so `from` and `to` may overlap.
    bool copy(const FileChanges::Move& move) {
        std::vector<uint8_t> bytes(move.from.length);
        return storage_.read_at(move.from.offset, bytes) && write(move.to, bytes);
    }

    // As far as the file still takes writes.
    void undo() {
        // Newest first: where writes overlapped, the bytes kept first are the original ones and
        // have to land last.
        for (auto old = overwritten_.rbegin(); old != overwritten_.rend(); ++old)
            storage_.write_at(old->first, old->second);
    }

private:
    Storage& storage_;
    size_t end_of_data_;
    std::vector<std::pair<size_t, std::vector<uint8_t>>> overwritten_;
};

// As much of the new header as differs from the old one.
std::vector<uint8_t> header_update(const PanelIndex& before, const PanelIndex& after) {
    std::vector<uint8_t> header = after.bytes();
    // Reaches to the longer of the two indexes, so that a shrunken one also overwrites the old
    // one's last entries. A header of another size is written whole.
    if (after.header_size() == before.header_size()) header.resize(std::max(before.used_size(), after.used_size()));
    return header;
}

} // namespace

bool RecordStore::load_header() {
    index_.reset();
    std::vector<uint8_t> header(PanelIndex::size_word_end);
    if (!storage_.read_at(0, header)) return false;
    header.resize(PanelIndex::size_of_header(header));
    if (storage_.read_at(0, header)) index_ = PanelIndex::parse(header);
    return loaded();
}

std::optional<IndexEntry> RecordStore::find(Name key) const { return index_ ? index_->find(key) : std::nullopt; }

std::optional<IndexEntry> RecordStore::next_record(Name key) const {
    return index_ ? index_->next_record(key) : std::nullopt;
}

bool RecordStore::head_matches(const IndexEntry& record) const {
    std::vector<uint8_t> head(record_head_size(record.length));
    return storage_.read_at(record.offset, head) && head == record_head_bytes(record.key, record.length);
}

// A record without data gives an empty answer as well.
std::vector<uint8_t> RecordStore::read(const IndexEntry& record, size_t at_most) const {
    if (!head_matches(record)) return {};
    std::vector<uint8_t> data(std::min(record.length, at_most));
    if (!storage_.read_at(record.offset + record_head_size(record.length), data)) return {};
    return data;
}

ReturnCode RecordStore::write(Name key, ConstBytes data) {
    if (!can_change()) return rc::cannot;
    // A copy, because a refused `place_record` leaves an index that can't be used.
    PanelIndex changed = *index_;
    FileChanges changes;
    const bool placed = changed.place_record(key, data.size(), changes);
    index_warnings_ = changes.index_warnings;
    if (!placed) return rc::cannot;

    std::vector<uint8_t> record = record_head_bytes(key, data.size());
    record.insert(record.end(), data.begin(), data.end());
    const size_t offset = changed.find(key)->offset;
    return commit(std::move(changed), changes, offset, record) ? rc::ok : rc::cannot;
}

ReturnCode RecordStore::remove(Name key) {
    // Without an index the answer is `cannot`, as it is unknown whether the record exists.
    if (loaded() && !find(key)) return rc::not_found;
    if (!can_change()) return rc::cannot;
    PanelIndex changed = *index_;
    FileChanges changes;
    const bool removed = changed.remove_record(key, changes);
    index_warnings_ = changes.index_warnings;
    return removed && commit(std::move(changed), changes) ? rc::ok : rc::cannot;
}

int RecordStore::take_index_warnings() { return std::exchange(index_warnings_, 0); }

bool RecordStore::can_change() const {
    return index_ && index_->is_sound() && index_->end_of_data() <= storage_.size();
}

bool RecordStore::commit(PanelIndex changed, const FileChanges& changes, size_t record_offset, ConstBytes record) {
    UndoableWrites writes{storage_, index_->end_of_data()};
    // The moves come first, since the larger header will cover the places they read from. An empty
    // `record` means a removal; a written one has at least its head.
    const bool written = std::ranges::all_of(changes.moves, [&](const auto& move) { return writes.copy(move); }) &&
                         (record.empty() || writes.write(record_offset, record)) &&
                         writes.write(0, header_update(*index_, changed));
    if (!written) {
        writes.undo();
        return false;
    }
    // The new header is in the file by now, so the index follows it even if the zeroing below
    // fails and the answer is false.
    index_ = std::move(changed);
    return std::ranges::all_of(changes.unused, [&](Extent unused) {
        return storage_.write_at(unused.offset, std::vector<uint8_t>(unused.length));
    });
}

} // namespace wyn
