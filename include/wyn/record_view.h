// Records are bytes whose parts move with their lens words. Each item is described once, by part and
// offset, and reached through a view that knows where the parts end: an item that a shorter, older
// layout lacks reads as zero and is not written.
#pragma once

#include "wyn/bytes.h"
#include "wyn/name.h"

#include <array>

namespace wyn {

enum class Part : uint8_t {
    fixed, // counted from the record's first byte: RET-CODE, and all items of records without lens words
    lens,
    numeric,
    character,
    variable,
    output_numeric, // only the converse record has the two output parts
    output_character,
};
inline constexpr size_t part_count = 7;

template <class T>
struct Value {
    Part part;
    uint16_t offset;
};
using Word = Value<int16_t>;
using UnsignedWord = Value<uint16_t>;
using Long = Value<int32_t>;
using UnsignedLong = Value<uint32_t>;
using Byte = Value<uint8_t>;
using Pointer = Value<uint8_t*>;
using NameItem = Value<Name>;
template <class Letters = char>
using Letter = Value<Letters>;

// One bit of an option byte.
struct Flag {
    Part part;
    uint16_t offset;
    uint8_t mask;

    constexpr Flag(Part in, uint16_t at, uint8_t bit) : part{in}, offset{at}, mask{bit} {}
    constexpr Flag(Byte options, uint8_t bit) : Flag{options.part, options.offset, bit} {}
};

// Blank-padded text of a fixed length.
struct Text {
    Part part;
    uint16_t offset;
    uint16_t length;
};

// The length of a Text that takes the rest of its part.
inline constexpr uint16_t rest_of_part = UINT16_MAX;

// A letter whose high bit is a mark of its own. It is read without the mark, and writing it keeps the mark.
template <class Letters>
struct MarkedLetter {
    Byte byte;

    constexpr Flag mark() const { return {byte, 0x80}; }
};

// A 64-bit Windows handle, kept as two halves because the records were laid out for shorter handles.
struct SplitHandle {
    UnsignedLong low;
    UnsignedLong high;
};

// A length in the long form: the 32-bit word counts when its 16-bit twin is 0.
struct LongLength {
    Word word;
    Long long_word;
};

// One word of a variable item that is a list of words.
struct VarWord {
    uint8_t item;
    size_t position;
};

// An item of the variable part. Its length is a lens word; it lies behind the items before it.
struct VarItem {
    uint8_t index;

    constexpr Word length() const { return {Part::lens, static_cast<uint16_t>(8 + 2 * index)}; }
    constexpr VarWord word(size_t position) const { return {index, position}; }
};

// What every record begins with.
namespace record_head {
inline constexpr Word ret_code{Part::fixed, 0};
inline constexpr Word len_len{Part::lens, 0};
inline constexpr Word num_len{Part::lens, 2};
inline constexpr Word char_len{Part::lens, 4};
inline constexpr Word var_len{Part::lens, 6};
inline constexpr size_t lens_offset = 2;       // behind RET-CODE, or behind a stored entry's length word
inline constexpr size_t part_lengths_size = 8; // the four words above; the items' lengths follow
} // namespace record_head

// Reading and writing items, for any class that can say where its parts are: `Bytes part(Part) const`.
template <class Record>
class ItemAccess {
public:
    template <class T>
    T operator[](Value<T> item) const {
        return load<T>(part_holding(item.part, item.offset), item.offset);
    }
    bool operator[](Flag item) const { return ((*this)[Byte{item.part, item.offset}] & item.mask) != 0; }
    // Texts come with their padding, and point into the record.
    std::string_view operator[](Text item) const { return as_text(bytes(item)); }
    std::string_view operator[](VarItem item) const { return as_text(bytes(item)); }
    int16_t operator[](VarWord word) const { return load<int16_t>(bytes(VarItem{word.item}), 2 * word.position); }
    template <class Letters>
    Letters operator[](MarkedLetter<Letters> item) const {
        return static_cast<Letters>((*this)[item.byte] & ~item.mark().mask);
    }
    uint64_t operator[](SplitHandle item) const { return uint64_t{(*this)[item.high]} << 32 | (*this)[item.low]; }
    int32_t operator[](LongLength item) const {
        const int16_t length = (*this)[item.word];
        return length != 0 ? length : (*this)[item.long_word];
    }

    template <class T>
    void set(Value<T> item, const std::type_identity_t<T>& value) const {
        store<T>(part_holding(item.part, item.offset), item.offset, value);
    }
    // Wraps at 16 bits.
    void set(Word item, int64_t value) const { set<int16_t>(item, static_cast<int16_t>(value)); }
    void set(Flag item, bool on) const {
        const Byte options{item.part, item.offset};
        const uint8_t others = (*this)[options] & ~item.mask;
        set(options, on ? others | item.mask : others);
    }
    // Cut or blank padded to the item's present length.
    void set(Text item, std::string_view text) const { copy_padded(bytes(item), text); }
    void set(VarItem item, std::string_view text) const { copy_padded(bytes(item), text); }
    void set(VarWord word, int64_t value) const {
        store<int16_t>(bytes(VarItem{word.item}), 2 * word.position, static_cast<int16_t>(value));
    }
    template <class Letters>
    void set(MarkedLetter<Letters> item, Letters letter) const {
        set(item.byte, static_cast<uint8_t>(letter) | ((*this)[item.byte] & item.mark().mask));
    }
    void set(SplitHandle item, uint64_t handle) const {
        set(item.low, static_cast<uint32_t>(handle));
        set(item.high, static_cast<uint32_t>(handle >> 32));
    }

    void add(Word item, int64_t change) const { set(item, (*this)[item] + change); }

    template <class T>
    bool has(Value<T> item) const {
        return item.offset + sizeof(T) <= part_holding(item.part, item.offset).size();
    }

    Bytes bytes(Text item) const { return slice(self().part(item.part), item.offset, item.length); }
    Bytes bytes(VarItem item) const {
        return slice(self().part(Part::variable), offset_of(item), as_size((*this)[item.length()]));
    }

    // Where the item begins in the variable part.
    size_t offset_of(VarItem item) const {
        size_t offset = 0;
        for (uint8_t earlier = 0; earlier < item.index; ++earlier)
            offset += as_size((*this)[VarItem{earlier}.length()]);
        return offset;
    }

private:
    const Record& self() const { return static_cast<const Record&>(*this); }

    // A record that keeps the items of one part in two places says which: `Bytes part_at(Part, size_t)`.
    Bytes part_holding(Part part, size_t offset) const {
        if constexpr (requires { self().part_at(part, offset); }) return self().part_at(part, offset);
        else return self().part(part);
    }
};

// A record at a known address. The parts are located when the view is made; like a span, it does not own
// the bytes and is of no use once they have moved.
class RecordView : public ItemAccess<RecordView> {
public:
    // No record: every item reads as zero.
    RecordView() = default;

    // A caller's record with lens words, which are all we know of its size.
    static RecordView of(void* record) { return within({static_cast<uint8_t*>(record), unknown_size}); }

    // A record or stored entry with lens words, whatever they claim, inside the given bytes.
    static RecordView within(Bytes bytes) {
        RecordView view = plain(slice(bytes, 0, record_head::lens_offset));
        size_t offset = record_head::lens_offset;
        const auto take = [&](Part part, int length) {
            view.set_part(part, slice(bytes, offset, as_size(length)));
            offset += as_size(length);
        };
        take(Part::lens, load<int16_t>(bytes, offset));
        take(Part::numeric, view[record_head::num_len]);
        take(Part::character, view[record_head::char_len]);
        take(Part::variable, view[record_head::var_len]);
        return view;
    }

    // A record without lens words: its items are all Part::fixed.
    static RecordView plain(Bytes bytes) {
        RecordView view;
        view.set_part(Part::fixed, bytes);
        return view;
    }
    static RecordView plain(void* record, size_t size) { return plain({static_cast<uint8_t*>(record), size}); }

    // For the few records whose length words are not the whole truth: long forms and the converse record.
    void set_part(Part which, Bytes bytes) { parts_[static_cast<size_t>(which)] = bytes; }
    RecordView with_length(Part which, size_t length) const {
        RecordView view = *this;
        view.set_part(which, {part(which).data(), length});
        return view;
    }

    Bytes part(Part which) const { return parts_[static_cast<size_t>(which)]; }
    // The record's first byte, as a function code takes it.
    uint8_t* address() const { return part(Part::fixed).data(); }
    explicit operator bool() const { return address() != nullptr; }

private:
    static constexpr size_t unknown_size = INT32_MAX;
    std::array<Bytes, part_count> parts_{};
};

// A record as the copy file declares it.
struct Layout {
    // The words behind RET-CODE. A 32-bit length takes two, the low one first.
    std::array<int16_t, 25> lens{};
    uint8_t var_item_count = 0;
    RecordView (*view)(void* record) = RecordView::of;
    // Bytes behind the last part.
    size_t tail = 0;
};

// Copies one part as far as both records have it, and answers how many bytes that was.
template <class Target, class Source>
size_t copy_part(const Target& target, const Source& source, Part part) {
    return copy_bytes(target.part(part), source.part(part));
}

// The same for the numeric, character and variable parts.
template <class Target, class Source>
void copy_parts(const Target& target, const Source& source) {
    for (const Part part : {Part::numeric, Part::character, Part::variable}) copy_part(target, source, part);
}

} // namespace wyn
