// A record that owns its bytes, for calling a function code: `RecordBuffer field{field_def::layout};`.
// It begins with the copy file's lens words and is otherwise all zero.
#pragma once

#include "wyn/record_view.h"

#include <vector>

namespace wyn {

class RecordBuffer : public ItemAccess<RecordBuffer> {
public:
    explicit RecordBuffer(const Layout& layout) : layout_{&layout} {
        bytes_.resize(record_head::lens_offset + sizeof layout.lens);
        store<decltype(layout.lens)>(bytes_, record_head::lens_offset, layout.lens);
        bytes_.resize(end_of_parts() + layout.tail);
    }

    // These three, and all texts and spans, last until a length is changed.
    uint8_t* address() const { return bytes_.data(); }
    Bytes all_bytes() const { return bytes_; }
    RecordView view() const { return layout_->view(address()); }

    // Whatever the lens words have been set to, a part ends with the buffer.
    Bytes part(Part which) const {
        const Bytes claimed = view().part(which);
        return claimed.data() == nullptr ? Bytes{} : slice(all_bytes(), claimed.data() - address(), claimed.size());
    }

    // Gives a variable item exactly this text and length. VAR-LEN changes by as much as the item does.
    void assign(VarItem item, std::string_view text) {
        const std::vector<uint8_t> copy(text.begin(), text.end()); // the text may lie in this record
        resize(item, copy.size());
        copy_bytes(bytes(item), copy);
    }

    // The resizing functions cut at the end, or add zero bytes there; what lies behind moves along.
    void resize(VarItem item, size_t length) {
        const size_t old_length = as_size((*this)[item.length()]);
        splice(start_of(record_head::var_len) + offset_of(item), old_length, length);
        add(record_head::var_len, static_cast<int64_t>(length) - static_cast<int64_t>(old_length));
        set(item.length(), static_cast<int64_t>(length));
    }

    // For a record with lens words.
    void resize(Part which, size_t length) {
        const Word word = length_word(which);
        splice(start_of(word), as_size((*this)[word]), length);
        store<int16_t>(bytes_, record_head::lens_offset + word.offset, static_cast<int16_t>(length));
    }

    // Makes VAR-LEN the sum of the variable items' lengths.
    void fit_variable_part() { resize(Part::variable, offset_of(VarItem{layout_->var_item_count})); }
    // Gives every variable item the length 0, and so VAR-LEN too: a record that asks for no variable items.
    void empty_variable_items() {
        for (uint8_t index = 0; index < layout_->var_item_count; ++index) resize(VarItem{index}, 0);
        fit_variable_part();
    }

    // Sets the room behind the last part, where a converse record has the program's areas.
    void resize_tail(size_t length) { bytes_.resize(end_of_parts() + length); }
    Bytes tail() const { return slice(all_bytes(), end_of_parts()); }

    // Grows to hold what the length words now claim, after one has been set directly (BF-LEN, a long length).
    void make_room() { bytes_.resize(std::max(bytes_.size(), end_of_parts() + layout_->tail)); }

private:
    static constexpr Word length_word(Part which) {
        switch (which) {
        case Part::numeric: return record_head::num_len;
        case Part::character: return record_head::char_len;
        case Part::variable:
        case Part::output_numeric: return record_head::var_len;
        case Part::output_character: return {Part::lens, record_head::part_lengths_size};
        default: return record_head::len_len;
        }
    }

    // The parts lie in the order of their length words.
    size_t start_of(Word length) const {
        size_t start = record_head::lens_offset;
        for (uint16_t at = 0; at < length.offset; at += sizeof(int16_t))
            start += as_size((*this)[Word{Part::lens, at}]);
        return start;
    }

    size_t end_of_parts() const {
        const RecordView parts = view();
        size_t end = 0;
        for (size_t which = 0; which < part_count; ++which) {
            const Bytes claimed = parts.part(static_cast<Part>(which));
            if (claimed.data() != nullptr) end = std::max(end, claimed.data() - address() + claimed.size());
        }
        return end;
    }

    void splice(size_t start, size_t old_length, size_t new_length) {
        bytes_.resize(std::max(bytes_.size(), start + old_length));
        const auto at = [&](size_t length) { return bytes_.begin() + static_cast<ptrdiff_t>(start + length); };
        if (new_length < old_length) bytes_.erase(at(new_length), at(old_length));
        else bytes_.insert(at(old_length), new_length - old_length, 0);
    }

    const Layout* layout_;
    mutable std::vector<uint8_t> bytes_; // items are written through const access, as with every view
};

} // namespace wyn
