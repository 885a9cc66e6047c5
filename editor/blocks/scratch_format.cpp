/*
 * Turns a block into the bytes of the scratch file and back. Writer and reader mirror each other:
 * cell size first, then for each item the records in the order of for_each_definition. The bytes
 * do not say which layout they have, so a block must be decoded with the one it was encoded with.
 * The reader checks each record against its kind's layout before accepting it, and since a
 * record's length is the only way to the next one, reading ends at the first failure and keeps the
 * items before it.
 */
#include "editor/blocks/scratch_format.h"

#include "core/panels/record_parts.h"
#include "wyn/records/group_def.h"
#include "wyn/records/repeat_def.h"

#include <optional>

namespace wyn::editor {
namespace {

constexpr ItemKind section_order[] = {ItemKind::static_text, ItemKind::field, ItemKind::group, ItemKind::repeat};
constexpr size_t word_size = sizeof(uint16_t);

// With RET-CODE, whose place the length word takes.
size_t record_length(RecordView record) {
    // Parts of 8, 60, 30 and 12 bytes make 112, with 2 for the length word.
    return word_size + record.part(Part::lens).size() + record.part(Part::numeric).size() +
           record.part(Part::character).size() + record.part(Part::variable).size();
}

class ScratchWriter {
public:
    void word(size_t value) {
        bytes.resize(bytes.size() + word_size);
        store<uint16_t>(bytes, bytes.size() - word_size, static_cast<uint16_t>(value));
    }

    void item(const BlockItem& item) {
        item.for_each_definition([this](const RecordBuffer& record, const KindLayout&) {
            const size_t length = record_length(record.view());
            // Leaves out the first word, RET-CODE, because the length has just been written in its
            // place. A record of 112 bytes is the word 112 and the 110 bytes from offset 2 on.
            const ConstBytes parts = slice(record.all_bytes(), word_size, length - word_size);
            word(length);
            bytes.insert(bytes.end(), parts.begin(), parts.end());
        });
    }

    std::vector<uint8_t> bytes;
};

// The three fixed parts must be as long as the layout says, and together with the variable part
// and the length word they must add up to `length` exactly. The variable items must then fit into
// the variable part. Signs are tested before the sums that rely on them.
bool is_sound_record(RecordView record, size_t length, const Layout& layout) {
    return record[record_head::len_len] == layout.lens[0] && record[record_head::num_len] == layout.lens[1] &&
           record[record_head::char_len] == layout.lens[2] && record[record_head::var_len] >= 0 &&
           record.part(Part::variable).size() == as_size(record[record_head::var_len]) &&
           word_size + as_size(layout.lens[0] + layout.lens[1] + layout.lens[2] + record[record_head::var_len]) ==
               length &&
           !has_negative_item_length(record, layout.var_item_count) &&
           total_item_length(record, layout.var_item_count) <= record.part(Part::variable).size();
}

class ScratchReader {
public:
    explicit ScratchReader(ConstBytes bytes) : rest_{bytes} {}

    bool at_end() const { return rest_.empty(); }

    template <class T>
    T take() {
        const T value = load<T>(rest_, 0);
        rest_ = slice(rest_, sizeof value);
        return value;
    }

    // Takes the length of 0, if that comes next.
    bool section_ends() { return load<uint16_t>(rest_, 0) == 0 && take<uint16_t>() == 0; }

    // The definition comes first because it tells how many members and scroll bars follow. If one
    // of those is unsound the whole item is dropped.
    std::optional<BlockItem> item(ItemKind kind) {
        std::optional<RecordBuffer> definition = record(layout_of(kind).layout);
        if (!definition) return std::nullopt;
        BlockItem found{kind, std::move(*definition)};
        if (!take_members(found) || !take_scroll_bars(found)) return std::nullopt;
        return found;
    }

private:
    std::optional<RecordBuffer> record(const Layout& layout) {
        const size_t length = load<uint16_t>(rest_, 0);
        if (length > rest_.size()) return std::nullopt;
        RecordBuffer buffer{layout};
        // The length comes from the file, so the buffer is given room for it before that many
        // bytes are copied in.
        buffer.resize_tail(length);
        const Bytes copy = slice(buffer.all_bytes(), 0, length);
        copy_bytes(copy, rest_);
        if (!is_sound_record(RecordView::within(copy), length, layout)) return std::nullopt;
        // The copy brought the length word into the place of RET-CODE.
        buffer.set(record_head::ret_code, 0);
        buffer.resize_tail(0);
        rest_ = slice(rest_, length);
        return buffer;
    }

    bool take_fields(std::vector<RecordBuffer>& fields, int count) {
        for (; count > 0; --count) {
            std::optional<RecordBuffer> field = record(layout_of(ItemKind::field).layout);
            if (!field) return false;
            fields.push_back(std::move(*field));
        }
        return true;
    }

    bool take_members(BlockItem& owner) {
        if (owner.kind != ItemKind::group && owner.kind != ItemKind::repeat) return true;
        const int count = owner.definition[owner.kind == ItemKind::group ? group_def::fld_cnt : repeat_def::fld_cnt];
        // Each member needs a word in the owner's id list, so a count of 5 calls for at least 10
        // bytes in the variable part. A count that could not be listed is refused before any
        // member is read.
        return count >= 0 && as_size(count) * word_size <= owner.definition.part(Part::variable).size() &&
               take_fields(owner.members, count);
    }

    bool take_scroll_bars(BlockItem& owner) {
        if (owner.kind != ItemKind::repeat) return true;
        const RecordBuffer& repeat = owner.definition;
        // Adds two truth values: 0, 1 or 2 records follow. A bar id that is not 0 must have its
        // record, or the reader would take the next item's for it.
        return take_fields(owner.scroll_bars,
                           (repeat[repeat_def::vert_bar_id] != 0) + (repeat[repeat_def::hor_bar_id] != 0));
    }

    ConstBytes rest_;
};

bool read_item(ScratchReader& reader, ItemKind kind, ItemBlock& block) {
    std::optional<BlockItem> item = reader.item(kind);
    if (item) block.items.push_back(std::move(*item));
    return item.has_value();
}

void read_sections(ScratchReader& reader, ItemBlock& block) {
    for (const ItemKind kind : section_order)
        while (!reader.section_ends())
            if (!read_item(reader, kind, block)) return;
}

void read_lettered(ScratchReader& reader, ItemBlock& block) {
    while (!reader.at_end()) {
        const ItemKind kind = reader.take<ItemKind>();
        // The letter must be checked before it is used, as layout_of treats an unknown kind as a
        // field.
        if (std::ranges::count(section_order, kind) == 0 || !read_item(reader, kind, block)) return;
    }
}

} // namespace

std::vector<uint8_t> encode_scratch(const ItemBlock& block, ScratchLayout layout) {
    ScratchWriter writer;
    writer.word(as_size(block.cell.width));
    writer.word(as_size(block.cell.height));
    if (layout == ScratchLayout::lettered) {
        for (const BlockItem& item : block.items) {
            writer.bytes.push_back(static_cast<uint8_t>(item.kind));
            writer.item(item);
        }
        return writer.bytes;
    }
    for (const ItemKind kind : section_order) {
        for (const BlockItem& item : block.items)
            if (item.kind == kind) writer.item(item);
        // Written for an empty section too, since the reader knows the kind only by counting the
        // sections. A block without items takes 12 bytes: two words of cell size and four of 0.
        writer.word(0);
    }
    return writer.bytes;
}

ItemBlock decode_scratch(ConstBytes bytes, ScratchLayout layout) {
    ScratchReader reader{bytes};
    ItemBlock block;
    // Read with a sign. A size of 0 or less passes here and is replaced by the standard one when
    // the block is scaled.
    block.cell.width = reader.take<int16_t>();
    block.cell.height = reader.take<int16_t>();
    if (layout == ScratchLayout::lettered) read_lettered(reader, block);
    else read_sections(reader, block);
    return block;
}

} // namespace wyn::editor
