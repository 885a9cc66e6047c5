/*
 * Turns a property key into a place within a definition and builds copies of definitions in which
 * that place has a new size. The address is worked out first and checked against the definition's
 * items. For a copy, the addressed range is reshaped, an item is put back among its neighbours in
 * the variable part, and the record is then joined together from its parts with their lengths
 * brought up to date.
 */
#include "core/properties/property_address.h"

#include "core/text/numbers.h"

namespace wyn {
namespace {

using Buffer = std::vector<uint8_t>;

constexpr int16_t long_form_mark = -1; // the lens word behind the last item's
constexpr char first_item_letter = 'A';
constexpr char last_item_letter = 'J';

// Counts the length words up to the mark or to the end of the words present. The upper limit keeps
// the count from wrapping round to 0.
uint8_t item_count(RecordView definition) {
    uint8_t count = 0;
    while (count < UINT8_MAX && definition.has(VarItem{count}.length()) &&
           definition[VarItem{count}.length()] != long_form_mark)
        ++count;
    return count;
}

Buffer copy_of(ConstBytes bytes) { return {bytes.begin(), bytes.end()}; }

void append(Buffer& buffer, ConstBytes bytes) { buffer.insert(buffer.end(), bytes.begin(), bytes.end()); }

// With a range of 10 bytes, offset 4 and length 3, an insertion gives 13 bytes, a removal 7, a
// length reset 7 and a plain write 10. A plain write that ends behind the range makes it longer.
Buffer reshaped_range(ConstBytes range, const PropertyAddress& address) {
    Buffer changed = copy_of(slice(range, 0, address.offset));
    if (address.var_action != PropertyVarAction::remove) {
        const bool inserts = address.var_action == PropertyVarAction::insert;
        if (!inserts) append(changed, slice(range, address.offset, address.length));
        changed.resize(address.end());
    }
    if (address.var_action == PropertyVarAction::insert) append(changed, slice(range, address.offset));
    else if (address.var_action != PropertyVarAction::reset_length) append(changed, slice(range, address.end()));
    return changed;
}

Buffer variable_part_with(RecordView definition, VarItem item, ConstBytes content, Remainder remainder) {
    const Bytes old = definition.part(Part::variable);
    const size_t start = definition.offset_of(item);
    const size_t old_length = definition.bytes(item).size();
    Buffer part = copy_of(slice(old, 0, start));
    // Fills up with zeros if the old part ends before the item starts.
    part.resize(start);
    append(part, content);
    append(part, slice(old, start + old_length));
    // A growing item first uses up the spare room. In a part of 100 bytes whose items end at 80,
    // growth by 15 leaves the part at 100, while growth by 30 makes it 110.
    if (remainder == Remainder::spare_room && content.size() > old_length) {
        const size_t items_end = definition.offset_of(VarItem{item_count(definition)}) + content.size() - old_length;
        part.resize(std::max(old.size(), items_end));
    }
    return part;
}

} // namespace

std::optional<PropertyAddress> address_of(RecordView property, RecordView definition) {
    PropertyAddress address{.offset = as_size(parse_long(property[property::offset])),
                            .length = as_size(parse_long(property[property::len])),
                            .format = property[property::format]};
    // A number's length follows from its format, whatever length the key gives.
    const auto one_number = [&](Part part, bool is_long) {
        address.part = part;
        address.length = is_long ? sizeof(int32_t) : sizeof(int16_t);
        address.format = is_long ? PropertyFormat::long_number : PropertyFormat::number;
        return address;
    };
    switch (property[property::type]) {
    case PropertyPart::lens: return one_number(Part::lens, false);
    case PropertyPart::numeric: return one_number(Part::numeric, address.format == PropertyFormat::long_number);
    case PropertyPart::character: return address;
    case PropertyPart::variable: {
        const char letter = static_cast<char>(property[property::var_type]);
        // The letters A to J stand for items 0 to 9, of which the definition may have fewer.
        if (letter < first_item_letter || letter > last_item_letter) return std::nullopt;
        address.part = Part::variable;
        address.item = {static_cast<uint8_t>(letter - first_item_letter)};
        address.var_action = property[property::var_act];
        if (address.item.index < item_count(definition)) return address;
        return std::nullopt;
    }
    default: return std::nullopt;
    }
}

Bytes addressed_range(RecordView definition, const PropertyAddress& address) {
    return address.part == Part::variable ? definition.bytes(address.item) : definition.part(address.part);
}

std::vector<uint8_t> reshaped_copy(RecordView definition, const PropertyAddress& address, Remainder remainder) {
    const Buffer range = reshaped_range(addressed_range(definition, address), address);
    Buffer record(record_head::lens_offset);
    // Has to be in the record before the lengths are set, as they are written into these bytes.
    append(record, definition.part(Part::lens));
    const auto set_length = [&](Word length, size_t value) {
        store<int16_t>(record, record_head::lens_offset + length.offset, static_cast<int16_t>(value));
    };
    const auto add_part = [&](Part part, Word length, ConstBytes changed) {
        const ConstBytes bytes = part == address.part ? changed : definition.part(part);
        set_length(length, bytes.size());
        append(record, bytes);
    };

    Buffer variable;
    // A changed item needs two lengths brought up to date: its own here and that of the whole
    // variable part below.
    if (address.part == Part::variable) {
        variable = variable_part_with(definition, address.item, range, remainder);
        set_length(address.item.length(), range.size());
    }
    add_part(Part::numeric, record_head::num_len, range);
    add_part(Part::character, record_head::char_len, range);
    add_part(Part::variable, record_head::var_len, variable);
    // Lengths are stored as 16-bit numbers, so one too large for them can only occur in a record
    // that is given up here.
    if (record.size() > INT16_MAX) record.clear();
    return record;
}

} // namespace wyn
